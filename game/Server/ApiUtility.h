#pragma once

#include "engine/Core/Time.h"
#include "game/Server/Wire.h"

#include <string_view>

namespace Engine {
class IDevice;
class ILog;
struct BackendError;
} // namespace Engine

namespace Orlep {

class IRemoteConfig;

enum class ShopMode { Normal = 0, Maintenance = 1, Version = 2 };

/// Small conversions between the game and its back end. Malformed text raises.
namespace ApiUtility {

bool IsOnline(const Engine::IDevice& device);

/// Upper-case hexadecimal. The form "for an object", in which records travel, has "QX" in front.
std::string BytesToStr(std::span<const std::uint8_t> bytes);
std::string BytesToStrForObject(std::span<const std::uint8_t> bytes);

/// Digits of either case; a last odd one is ignored, and the "QX" may be missing.
Wire::Bytes StrToBytes(std::string_view text);
Wire::Bytes StrToBytesFromObject(std::string_view text);

template <typename Record>
std::string ToWireText(const Record& record) {
    return BytesToStrForObject(Wire::Encode(record));
}

template <typename Record>
std::optional<Record> FromWireText(std::string_view text) {
    return Wire::Decode<Record>(StrToBytesFromObject(text));
}

std::string ToServerDateTimeStr(const Engine::IClock& clock, Engine::LocalTime time);
std::string ToServerDateTimeStr(const Engine::IClock& clock, std::string_view clientText);

/// An absent or empty text stands for now.
Engine::LocalTime ToClientDateTime(const Engine::IClock& clock, const WireText& serverText);

/// Whole seconds from `right` to `left`; 0 when either is the earliest time, which stands for never.
int SubDateTimeToSeconds(Engine::LocalTime left, Engine::LocalTime right);

void LogBackEndError(const std::optional<Engine::BackendError>& error, Engine::ILog& log);

std::vector<int> AnalyzeVersion(std::string_view version);
bool IsUpdateVersion(std::string_view appVersion, std::string_view serverVersion);
ShopMode GetShopMode(IRemoteConfig& remoteConfig, std::string_view appVersion);

} // namespace ApiUtility
} // namespace Orlep
