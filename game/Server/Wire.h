#pragma once

#include "game/Server/LogRecords.h"

#include <cstdint>
#include <span>
#include <stdexcept>

/// The binary layout of the cloud functions' records and of the saved action log. Integers are little-endian and
/// nothing is padded. A record is its member count and then its members, so a reader takes a shorter record from an
/// older peer and leaves the missing members at their defaults.
namespace Orlep::Wire {

using Bytes = std::vector<std::uint8_t>;

/// Bytes or text that do not form what was asked for.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// For the records of CloudRecords.h, `UserDataDelivery` and `LogRecord`.
template <typename Record>
Bytes Encode(const Record& record);

/// None when the bytes say "no record". Bytes after the record are ignored, and so are absent elements of a list.
template <typename Record>
std::optional<Record> Decode(std::span<const std::uint8_t> bytes);

Bytes EncodeLogList(const std::vector<LogRecord>& records);
std::vector<LogRecord> DecodeLogList(std::span<const std::uint8_t> bytes);

} // namespace Orlep::Wire
