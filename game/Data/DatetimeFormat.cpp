/*
 * Turns times into text and back in three forms: a compact local one, a universal one for the back
 * end, and a round-trip one that carries its offset. The parsers of the first two pass the text
 * through NormalizeYear before reading it, while the round-trip parser takes the year as written.
 * Parse and ParseServer throw on a malformed text, TryParse and TryParseRoundTrip return nothing,
 * and ParseOrEarliest falls back to the minimum.
 */
#include "game/Data/DatetimeFormat.h"

#include "engine/Core/Format.h"

#include <stdexcept>

namespace Orlep::DatetimeFormat {

namespace {

using namespace std::chrono_literals;
using Engine::LocalTime;
using Engine::TimeSpan;

constexpr int BuddhistEraOffsetYears = 543;
// Less than 543, so that past dates are recognised too: with 2026 as the current year, years from
// 2526 up are lowered, which reaches back to 1983.
constexpr int BuddhistEraDetectYears = 500;
constexpr std::size_t YearDigits = 4;

constexpr std::string_view SecondsFormat = "yyyy-MM-dd'T'HH:mm:ss";
constexpr std::size_t SecondsLength = std::string_view("2026-01-01T00:00:00").size();
constexpr std::size_t FractionDigits = 7;
constexpr std::string_view Digits = "0123456789";

template <typename Time>
Time ParseExact(std::string_view text, std::string_view pattern, const Engine::IClock& clock) {
    // The year must be lowered before parsing, since leap days depend on it: 29 February 2567 does
    // not exist, but 29 February 2024 does.
    const auto time = Time::Parse(NormalizeYear(text, clock), pattern);
    if (!time) throw std::invalid_argument(Engine::Format("\"{0}\" is not a time of the form {1}", text, pattern));
    return *time;
}

/// Takes a point and its digits off the front of the text.
TimeSpan TakeFraction(std::string_view& text) {
    if (!text.starts_with('.')) return {};
    text.remove_prefix(1);
    std::string digits(text.substr(0, text.find_first_not_of(Digits)));
    text.remove_prefix(digits.size());
    // Pads or cuts to seven digits, so the number counts ten-millionths of a second: "5" becomes
    // 5000000, half a second, and an eighth digit is dropped.
    digits.resize(FractionDigits, '0');
    return TimeSpan(Engine::ParseInt(digits).value_or(0));
}

} // namespace

std::string ToClientText(LocalTime time) {
    return time.ToString(format);
}

std::string ToServerText(Engine::UtcTime time) {
    return time.ToString(serverFormat);
}

LocalTime Parse(std::string_view text, const Engine::IClock& clock) {
    return ParseExact<LocalTime>(text, format, clock);
}

std::optional<LocalTime> TryParse(std::string_view text, const Engine::IClock& clock) {
    return LocalTime::Parse(NormalizeYear(text, clock), format);
}

LocalTime ParseOrEarliest(std::string_view text, const Engine::IClock& clock) {
    return TryParse(text, clock).value_or(LocalTime::Min());
}

Engine::UtcTime ParseServer(std::string_view text, const Engine::IClock& clock) {
    return ParseExact<Engine::UtcTime>(text, serverFormat, clock);
}

std::optional<int> TryGetYear(std::string_view text) {
    const std::string_view year = text.substr(0, YearDigits);
    if (year.size() < YearDigits || year.find_first_not_of(Digits) != std::string_view::npos) return std::nullopt;
    return Engine::ParseInt(year);
}

bool IsBuddhistEra(std::string_view text, const Engine::IClock& clock) {
    const auto year = TryGetYear(text);
    return year && *year >= clock.Now().calendar().year + BuddhistEraDetectYears;
}

std::string NormalizeYear(std::string_view text, const Engine::IClock& clock) {
    if (!IsBuddhistEra(text, clock)) return std::string(text);
    return Engine::Format("{0:D4}{1}", TryGetYear(text).value_or(0) - BuddhistEraOffsetYears, text.substr(YearDigits));
}

std::string ToRoundTripText(LocalTime time, const Engine::IClock& clock) {
    std::string text = Engine::Format("{0}.{1:D7}", time.ToString(SecondsFormat), (time.sinceYearOne() % 1s).count());
    // The earliest date means "never" in every time zone.
    if (time == LocalTime::Min()) return text;
    // Uses the offset in force at that time rather than now, so a date across a clock change still
    // names the right moment.
    return text + ToOffsetText(clock.OffsetAt(clock.ToUtc(time)));
}

std::optional<LocalTime> TryParseRoundTrip(std::string_view text, const Engine::IClock& clock) {
    auto time = LocalTime::Parse(text.substr(0, SecondsLength), SecondsFormat);
    if (!time) return std::nullopt;
    text.remove_prefix(SecondsLength);
    *time += TakeFraction(text);
    // Without an offset the time counts as already local, which is how ToRoundTripText leaves the
    // earliest date.
    if (text.empty()) return time;

    const auto offset = ParseOffset(text);
    if (!offset) return std::nullopt;
    // 12:00+09:00 is 03:00 universal, which is then expressed in this clock's zone.
    return clock.ToLocal(Engine::UtcTime(time->sinceYearOne() - *offset));
}

std::string ToOffsetText(TimeSpan offset) {
    return (offset < 0s ? '-' : '+') + LocalTime(std::chrono::abs(offset)).ToString("HH:mm");
}

std::optional<TimeSpan> ParseOffset(std::string_view text) {
    if (text == "Z") return TimeSpan::zero();
    if (!text.starts_with('+') && !text.starts_with('-')) return std::nullopt;
    const auto time = LocalTime::Parse(text.substr(1), "HH:mm");
    if (!time) return std::nullopt;
    return text.starts_with('+') ? time->timeOfDay() : -time->timeOfDay();
}

} // namespace Orlep::DatetimeFormat
