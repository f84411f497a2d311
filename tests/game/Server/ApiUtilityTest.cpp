/*
 * Checks version comparison, conversion between the device's local time and UTC server text, and
 * clamped subtraction in seconds.
 */
#include "game/Server/ApiUtility.h"
#include "platform/Headless/VirtualClock.h"

#include <gtest/gtest.h>

namespace Orlep {
namespace {

using namespace ApiUtility;
using namespace std::chrono_literals;
using Engine::LocalTime;

TEST(ApiUtility, ComparesVersionsPartByPart) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.10", "1.9", false},  {"1.9", "1.10", true},   {"1.2", "1.2.0", false},   {"1.2", "1.2.0.1", true},
        {"1.2.1", "1.2", false}, {"2.0", "1.9.9", false}, {"1.0.0", "1.0.0", false},
    };
    for (const auto& [app, server, isUpdate] : cases)
        EXPECT_EQ(IsUpdateVersion(app, server), isUpdate) << app << " " << server;
    EXPECT_THROW(IsUpdateVersion("1.0", "1..0"), std::invalid_argument);
}

TEST(ApiUtility, ConvertsBetweenLocalTimeAndServerText) {
    const Platform::VirtualClock clock;
    EXPECT_EQ(ToServerDateTimeStr(clock, "20260101080000"), "2025-12-31T23:00:00Z");
    EXPECT_EQ(ToClientDateTime(clock, "2025-12-31T23:00:00Z"), LocalTime(2026, 1, 1, 8));
    // The earliest time is written as it stands, since taking off the clock's nine hours would
    // leave the calendar.
    EXPECT_EQ(ToServerDateTimeStr(clock, LocalTime::Min()), "0001-01-01T00:00:00Z");
    EXPECT_EQ(ToClientDateTime(clock, ""), clock.Now());
    EXPECT_THROW(ToClientDateTime(clock, "tomorrow"), std::invalid_argument);
}

TEST(ApiUtility, SubtractsWholeSecondsTowardZero) {
    const LocalTime noon(2026, 6, 15, 12);
    EXPECT_EQ(SubDateTimeToSeconds(noon, noon + 1900ms), -1);
    // Subtracting the earliest time gives 0, while a difference too large for an int stops at its
    // maximum.
    EXPECT_EQ(SubDateTimeToSeconds(noon, LocalTime::Min()), 0);
    EXPECT_EQ(SubDateTimeToSeconds(LocalTime::Max(), noon), std::numeric_limits<int>::max());
}

} // namespace
} // namespace Orlep
