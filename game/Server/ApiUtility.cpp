/*
 * Converts between the forms that the game works with and those that the back end uses: bytes and
 * hexadecimal text, local and server times, version texts and the state of the shop. The functions
 * keep no state of their own and build on one another, as the object forms do on the plain
 * hexadecimal ones and GetShopMode does on IsUpdateVersion.
 */
#include "game/Server/ApiUtility.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Services/IBackend.h"
#include "engine/Services/IDevice.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Data/IRemoteConfig.h"

#include <limits>

namespace Orlep::ApiUtility {

using namespace Engine;

namespace {

constexpr std::string_view ObjectPrefix = "QX";
constexpr std::string_view HexDigits = "0123456789ABCDEF";

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    // While a reply is being decoded, Interpret in Api.cpp catches this and reports NG.
    throw Wire::DecodeError("The text is not hexadecimal");
}

} // namespace

bool IsOnline(const IDevice& device) {
    return device.isInternetReachable();
}

std::string BytesToStr(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // The high half comes first: 47 splits into 2 and 15 and is written "2F".
        text += HexDigits[byte / 16];
        text += HexDigits[byte % 16];
    }
    return text;
}

std::string BytesToStrForObject(std::span<const std::uint8_t> bytes) {
    return std::string(ObjectPrefix) + BytesToStr(bytes);
}

Wire::Bytes StrToBytes(std::string_view text) {
    Wire::Bytes bytes(text.size() / 2);
    // "2F" gives 2 * 16 + 15 = 47. For "2FA" the size is 3 / 2 = 1, so the last digit is not even
    // checked.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = HexValue(text[2 * i]) * 16 + HexValue(text[2 * i + 1]);
    return bytes;
}

Wire::Bytes StrToBytesFromObject(std::string_view text) {
    // Q and X are not hexadecimal digits, so the prefix cannot be mistaken for data.
    if (text.starts_with(ObjectPrefix)) text.remove_prefix(ObjectPrefix.size());
    return StrToBytes(text);
}

std::string ToServerDateTimeStr(const IClock& clock, LocalTime time) {
    return DatetimeFormat::ToServerText(clock.ToUtc(time));
}

std::string ToServerDateTimeStr(const IClock& clock, std::string_view clientText) {
    return ToServerDateTimeStr(clock, DatetimeFormat::Parse(clientText, clock));
}

LocalTime ToClientDateTime(const IClock& clock, const WireText& serverText) {
    if (!serverText || serverText->empty()) return clock.Now();
    return clock.ToLocal(DatetimeFormat::ParseServer(*serverText, clock));
}

int SubDateTimeToSeconds(LocalTime left, LocalTime right) {
    // Tested before the subtraction, so that the marker for never does not turn into a huge
    // difference.
    if (left == LocalTime::Min() || right == LocalTime::Min()) return 0;
    using Limits = std::numeric_limits<int>;
    // Fractions are cut toward zero: 1.9 seconds give 1, and -1.9 give -1.
    const std::int64_t seconds = (left - right) / std::chrono::seconds(1);
    // Clamping comes before the narrowing cast, so a span too long for int stops at the limit and
    // keeps its sign.
    return static_cast<int>(std::clamp<std::int64_t>(seconds, Limits::min(), Limits::max()));
}

void LogBackEndError(const std::optional<BackendError>& error, ILog& log) {
    if (!error) return;
    log.Info(Format("{0}: {1}", ToString(error->code), error->message));
    for (const auto& [key, texts] : error->details) {
        log.Info("  " + key);
        for (const std::string& text : texts) log.Info("    " + text);
    }
}

std::vector<int> AnalyzeVersion(std::string_view version) {
    std::vector<int> parts;
    for (const std::string_view piece : Split(version, '.')) {
        const auto part = ParseInt(piece);
        if (!part) throw std::invalid_argument(Format("\"{0}\" is not a version number", version));
        parts.push_back(*part);
    }
    return parts;
}

bool IsUpdateVersion(std::string_view appVersion, std::string_view serverVersion) {
    const std::vector<int> app = AnalyzeVersion(appVersion);
    const std::vector<int> server = AnalyzeVersion(serverVersion);
    // The first differing parts decide, as numbers: app 1.9 against server 1.10 compares 9 with 10
    // and gives true. When one list ends first, only leftover server parts count, so app 1.2 is
    // behind 1.2.1 but not behind 1.2.0.
    const auto [appPart, serverPart] = std::ranges::mismatch(app, server);
    if (appPart != app.end() && serverPart != server.end()) return *serverPart > *appPart;
    return std::any_of(serverPart, server.end(), [](int part) { return part > 0; });
}

ShopMode GetShopMode(IRemoteConfig& remoteConfig, std::string_view appVersion) {
    // The version is judged first, so an outdated app gets Version even while SHOP_STATUS is 0.
    if (IsUpdateVersion(appVersion, remoteConfig.GetString("LATEST_APP_VERSION"))) return ShopMode::Version;
    return remoteConfig.GetInt("SHOP_STATUS") == 0 ? ShopMode::Maintenance : ShopMode::Normal;
}

} // namespace Orlep::ApiUtility
