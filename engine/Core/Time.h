#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using namespace std::chrono_literals;

/// A difference between dates, in ticks of 100 ns. `24h`, `5min` and `std::chrono::seconds(n)` convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// Seconds with a fraction as a span. One longer than the calendar is cut to its length.
TimeSpan FromSeconds(double seconds);

/// A date and time as a calendar and a clock show it.
struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

namespace Detail {
inline constexpr TimeSpan CalendarLength{3'155'378'975'999'999'999};
inline constexpr TimeSpan UnixEpoch = std::chrono::days(719'162);
std::optional<TimeSpan> FromCalendar(const CalendarTime& time);
CalendarTime ToCalendar(TimeSpan sinceYearOne);
std::string FormatTime(TimeSpan sinceYearOne, std::string_view pattern);
std::optional<TimeSpan> ParseTime(std::string_view text, std::string_view pattern);
} // namespace Detail

/// A moment from the year 1 to 9999; arithmetic stops at those ends. The default is the earliest.
/// Local time and UTC are different types, and only an IClock converts between them.
template <class Zone>
class BasicTime {
public:
    constexpr BasicTime() = default;
    constexpr explicit BasicTime(TimeSpan sinceYearOne)
        : m_Since(std::clamp(sinceYearOne, TimeSpan::zero(), Detail::CalendarLength)) {}
    /// Throws for a date that does not exist.
    BasicTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : m_Since(Detail::FromCalendar({year, month, day, hour, minute, second}).value()) {}

    static constexpr BasicTime Min() { return {}; }
    static constexpr BasicTime Max() { return BasicTime(Detail::CalendarLength); }
    static constexpr BasicTime UnixEpoch() { return BasicTime(Detail::UnixEpoch); }

    /// Patterns know yyyy, MM, dd, HH, mm, ss and fff. Anything else, and all in 'single quotes', stands for itself.
    static std::optional<BasicTime> Parse(std::string_view text, std::string_view pattern) {
        const auto since = Detail::ParseTime(text, pattern);
        return since ? std::optional(BasicTime(*since)) : std::nullopt;
    }
    std::string ToString(std::string_view pattern) const { return Detail::FormatTime(m_Since, pattern); }

    constexpr TimeSpan sinceYearOne() const { return m_Since; }
    CalendarTime calendar() const { return Detail::ToCalendar(m_Since); }
    constexpr TimeSpan timeOfDay() const { return m_Since % std::chrono::days(1); }
    /// The midnight that began this day.
    constexpr BasicTime date() const { return BasicTime(m_Since - timeOfDay()); }

    /// The first whole second at or after this moment: what a record kept to the second can hold without losing any.
    constexpr BasicTime CeilSecond() const { return BasicTime(std::chrono::ceil<std::chrono::seconds>(m_Since)); }

    constexpr BasicTime operator+(TimeSpan span) const { return BasicTime(m_Since + Bounded(span)); }
    constexpr BasicTime operator-(TimeSpan span) const { return BasicTime(m_Since - Bounded(span)); }
    constexpr TimeSpan operator-(BasicTime other) const { return m_Since - other.m_Since; }
    constexpr BasicTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr auto operator<=>(const BasicTime&) const = default;

private:
    static constexpr TimeSpan Bounded(TimeSpan span) {
        return std::clamp(span, -Detail::CalendarLength, Detail::CalendarLength);
    }

    TimeSpan m_Since{};
};

using UtcTime = BasicTime<struct UtcZone>;
using LocalTime = BasicTime<struct LocalZone>;

/// The wall clock and the device's time zone. The player can set it back.
class IClock {
public:
    virtual ~IClock() = default;

    virtual UtcTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual TimeSpan OffsetAt(UtcTime time) const = 0;

    LocalTime Now() const { return ToLocal(UtcNow()); }
    LocalTime ToLocal(UtcTime time) const { return LocalTime(time.sinceYearOne() + OffsetAt(time)); }
    UtcTime ToUtc(LocalTime time) const;
};

} // namespace Engine
