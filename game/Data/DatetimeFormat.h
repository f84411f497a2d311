#pragma once

#include "engine/Core/Time.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace Orlep::DatetimeFormat {

/// Local time, as the save file holds it.
inline constexpr std::string_view format = "yyyyMMddHHmmss";
/// Universal time, as the back end speaks it.
inline constexpr std::string_view serverFormat = "yyyy-MM-dd'T'HH:mm:ss'Z'";

std::string ToClientText(Engine::LocalTime time);
std::string ToServerText(Engine::UtcTime time);

// A device set to the Buddhist calendar writes years that are 543 too high. The parsers repair those, which is why
// they need to know the current year. Parse and ParseServer raise std::invalid_argument for a malformed text.
Engine::LocalTime Parse(std::string_view text, const Engine::IClock& clock);
std::optional<Engine::LocalTime> TryParse(std::string_view text, const Engine::IClock& clock);
/// The earliest date stands in for a malformed text.
Engine::LocalTime ParseOrEarliest(std::string_view text, const Engine::IClock& clock);
Engine::UtcTime ParseServer(std::string_view text, const Engine::IClock& clock);

/// The number that the first four characters spell, if they are digits.
std::optional<int> TryGetYear(std::string_view text);
bool IsBuddhistEra(std::string_view text, const Engine::IClock& clock);
std::string NormalizeYear(std::string_view text, const Engine::IClock& clock);

/// ISO 8601 with seven decimals and the offset from UTC, so that it names the same moment in another time zone.
std::string ToRoundTripText(Engine::LocalTime time, const Engine::IClock& clock);
std::optional<Engine::LocalTime> TryParseRoundTrip(std::string_view text, const Engine::IClock& clock);

/// The zones furthest behind universal time and furthest ahead of it that a country keeps. A device may be set to one
/// further still, as a zone of its own 20 hours ahead.
inline constexpr Engine::TimeSpan earliestZone = -std::chrono::hours(12);
inline constexpr Engine::TimeSpan latestZone = std::chrono::hours(14);
/// The zone that a country keeps nearest to `offset`.
constexpr Engine::TimeSpan NearestZone(Engine::TimeSpan offset) {
    return std::clamp(offset, earliestZone, latestZone);
}

/// How far a zone is ahead of universal time, as "+09:00" or "-03:30".
std::string ToOffsetText(Engine::TimeSpan offset);
/// "Z", "+09:00" or "-03:30", to the minute; none for any other text.
std::optional<Engine::TimeSpan> ParseOffset(std::string_view text);

} // namespace Orlep::DatetimeFormat
