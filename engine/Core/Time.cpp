/*
 * Converts between ticks counted from the start of year 1, calendar fields and text. Formatting
 * and parsing share WalkPattern, so one table of fields gives a pattern the same meaning both
 * ways. ParseTime fills a CalendarTime and leaves it to FromCalendar to refuse dates that do not
 * exist.
 */
#include "engine/Core/Time.h"

#include "engine/Core/Format.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

struct Field {
    std::string_view symbol;
    int CalendarTime::* member;
};

constexpr std::array<Field, 7> Fields = {{{"yyyy", &CalendarTime::year},
                                          {"MM", &CalendarTime::month},
                                          {"dd", &CalendarTime::day},
                                          {"HH", &CalendarTime::hour},
                                          {"mm", &CalendarTime::minute},
                                          {"ss", &CalendarTime::second},
                                          {"fff", &CalendarTime::millisecond}}};

/// Walks a pattern and reports each field and each literal character.
template <class OnField, class OnLiteral>
void WalkPattern(std::string_view pattern, OnField onField, OnLiteral onLiteral) {
    bool quoted = false;
    while (!pattern.empty()) {
        // Case matters: MM is the month and mm the minute. Inside quotes a match is ignored, and
        // the quotes themselves reach neither callback.
        const auto field = std::ranges::find_if(Fields, [&](const Field& f) { return pattern.starts_with(f.symbol); });
        if (!quoted && field != Fields.end()) {
            onField(*field);
            pattern.remove_prefix(field->symbol.size());
            continue;
        }
        if (pattern.front() == '\'')
            quoted = !quoted;
        else
            onLiteral(pattern.front());
        pattern.remove_prefix(1);
    }
}

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

} // namespace

TimeSpan FromSeconds(double seconds) {
    if (std::isnan(seconds)) return {};
    const double longest = TotalSeconds(Detail::CalendarLength);
    // The clamp comes before the conversion, because a double beyond the 64-bit tick count has no
    // defined integer value.
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(std::clamp(seconds, -longest, longest)));
}

// The offset belongs to the moment that is sought, so a first guess finds it.
UtcTime IClock::ToUtc(LocalTime time) const {
    // Say the offset goes from 1h to 2h at 01:00 UTC. Local 01:30 is first looked up as 01:30 UTC,
    // which gives 2h and leads to 23:30 UTC. There the offset is 1h, so the result is 00:30 UTC.
    const UtcTime sameDigits(time.sinceYearOne());
    return sameDigits - OffsetAt(sameDigits - OffsetAt(sameDigits));
}

namespace Detail {

using namespace std::chrono;

std::optional<TimeSpan> FromCalendar(const CalendarTime& time) {
    const year_month_day date = year(time.year) / time.month / time.day;
    // The plain ints are checked because chrono's month and day cannot hold every int. date.ok()
    // then catches days such as 30 February.
    const bool dateExists =
        Within(time.year, 1, 9999) && Within(time.month, 1, 12) && Within(time.day, 1, 31) && date.ok();
    if (!dateExists || !Within(time.hour, 0, 23) || !Within(time.minute, 0, 59) || !Within(time.second, 0, 59))
        return std::nullopt;
    return UnixEpoch + sys_days(date).time_since_epoch() + hours(time.hour) + minutes(time.minute) +
           seconds(time.second) + milliseconds(time.millisecond);
}

CalendarTime ToCalendar(TimeSpan sinceYearOne) {
    // Rounding down keeps moments before 1970 on their own day: 12 hours before the epoch is day
    // -1, where truncation would give day 0.
    const year_month_day date{sys_days(floor<days>(sinceYearOne - UnixEpoch))};
    const hh_mm_ss clock{floor<milliseconds>(sinceYearOne % days(1))};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

std::string FormatTime(TimeSpan sinceYearOne, std::string_view pattern) {
    const CalendarTime time = ToCalendar(sinceYearOne);
    std::string text;
    WalkPattern(
        pattern,
        [&](const Field& field) {
            text += FormatArgument(time.*field.member).ToString(std::string(field.symbol.size(), '0'));
        },
        [&](char literal) { text += literal; });
    return text;
}

std::optional<TimeSpan> ParseTime(std::string_view text, std::string_view pattern) {
    CalendarTime time;
    bool matches = true;
    // Takes what is left when the text runs short and clears matches, so the walk can go on to the
    // pattern's end.
    const auto take = [&](std::size_t count) {
        const std::string_view taken = text.substr(0, count);
        text.remove_prefix(taken.size());
        matches &= taken.size() == count;
        return taken;
    };
    WalkPattern(
        pattern,
        [&](const Field& field) {
            const std::string_view digits = take(field.symbol.size());
            matches &= digits.find_first_not_of("0123456789") == std::string_view::npos;
            time.*field.member = ParseInt(digits).value_or(0);
        },
        [&](char literal) {
            if (!take(1).starts_with(literal)) matches = false;
        });
    // Fields the pattern lacks keep their defaults: "08:30" read as HH:mm falls on 1 January of
    // year 1. Leftover text is a mismatch.
    return matches && text.empty() ? FromCalendar(time) : std::nullopt;
}

} // namespace Detail
} // namespace Engine
