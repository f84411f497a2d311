#include "game/Data/DatetimeFormat.h"
#include "tests/backend/BackendFixture.h"

#include <gmock/gmock.h>

namespace Orlep::Backend {
namespace {

using namespace std::chrono_literals;
using enum ProcessLogResultCode;

/// A player who has lost two of their three hearts, as the game logs it when a stage is lost.
struct HeartsTest : BackendTest {
    int nextId = 1;

    HeartsTest() { EXPECT_EQ(player.Send({Hearts(1)}).resultCode, OK); }

    LogBase Now(LogType type, LogAction action) {
        return {nextId++, type, action, DatetimeFormat::ToServerText(player.clock.UtcNow())};
    }
    LogUpdateData Hearts(int count) {
        return {Now(LogType::UpdateData, LogAction::PuzzleFailed), LogDataId::Stamina, std::to_string(count)};
    }
    LogUpdateData VideoHeart(int left) {
        return {Now(LogType::UpdateData, LogAction::AdReward), LogDataId::DailyAdStamina, std::to_string(left)};
    }
    LogPurchase Bought(LogBundleId bundle, int remainFC, std::vector<PurchaseItem> items = {}) {
        return {Now(LogType::PurchaseItem, LogAction::Shop), bundle, 1, 0, remainFC, 0, std::move(items)};
    }
};

/// What fills the hearts at once, besides the time that passes: then the game loses no stage, and logs its hearts when
/// it next loses one.
struct HeartFill {
    const char* cause;
    std::function<std::vector<LogRecord>(HeartsTest&)> records;
    ProcessLogResultCode result;

    friend void PrintTo(const HeartFill& fill, std::ostream* out) { *out << fill.cause; }
};

const HeartFill HeartFills[] = {
    {"two videos", [](HeartsTest& test) { return std::vector<LogRecord>{test.VideoHeart(2), test.VideoHeart(1)}; }, OK},
    {"hearts bought",
     [](HeartsTest& test) { return std::vector<LogRecord>{test.Bought(LogBundleId::BundleLife, 100)}; }, OK},
    {"unlimited hearts",
     [](HeartsTest& test) {
         return std::vector<LogRecord>{
             test.Bought(LogBundleId::BundleRewardLife, 1'000, {{LogItemId::SubscriptionLifeInfinity, 420}})};
     },
     OK},
    {"one video", [](HeartsTest& test) { return std::vector<LogRecord>{test.VideoHeart(2)}; }, RuleBroken},
    {"nothing", [](HeartsTest&) { return std::vector<LogRecord>{}; }, RuleBroken},
};

struct HeartFillTest : HeartsTest, testing::WithParamInterface<HeartFill> {};

TEST_P(HeartFillTest, FillsAsManyHeartsAsItGives) {
    ASSERT_EQ(player.Send(GetParam().records(*this)).resultCode, OK);
    EXPECT_EQ(player.Send({Hearts(3)}).resultCode, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Fills, HeartFillTest, testing::ValuesIn(HeartFills), [](const auto& info) {
    std::string name = info.param.cause;
    std::ranges::replace(name, ' ', '_');
    return name;
});

TEST_F(HeartsTest, TheTimesOfRecordsSentLateCount) {
    // Two hours offline, sent at once when the game is back: full again after one, then a stage lost and a heart back.
    std::vector<LogRecord> offline;
    for (const int hearts : {3, 1, 2}) {
        player.clock.Advance(30min);
        offline.push_back(Hearts(hearts));
    }
    player.systemClock.Advance(2h);
    EXPECT_EQ(player.Send(offline).resultCode, OK);
}

TEST_F(HeartsTest, AHeartPaidAtFullRecoversFromItsStagesStart) {
    const auto lost = [&](int hearts, Engine::UtcTime started) {
        const LogUpdateData count = Hearts(hearts);
        return std::vector<LogRecord>{count, LogUpdateData{Now(LogType::UpdateData, LogAction::PuzzleFailed),
                                                           LogDataId::StaminRecoverStartTime,
                                                           DatetimeFormat::ToServerText(started)}};
    };
    const auto pass = [&](Engine::TimeSpan span) {
        player.clock.Advance(span);
        player.systemClock.Advance(span);
    };
    pass(1h);
    ASSERT_EQ(player.Send({Hearts(3)}).resultCode, OK);
    // A stage of ten minutes, then a bonus stage given up, which costs no heart, as the first heart is back.
    pass(10min);
    const Engine::UtcTime started = player.clock.UtcNow();
    pass(10min);
    ASSERT_EQ(player.Send(lost(2, started)).resultCode, OK);
    pass(21min);
    EXPECT_EQ(player.Send({Hearts(3)}).resultCode, OK);

    // Never from before the hearts were full.
    pass(10min);
    ASSERT_EQ(player.Send(lost(1, player.clock.UtcNow() - 24h)).resultCode, OK);
    pass(31min);
    EXPECT_EQ(player.Send({Hearts(3)}).resultCode, RuleBroken);
}

TEST_F(HeartsTest, AStageStartsNoEarlierThanTheHeartsLoggedBeforeIt) {
    const auto lost = [&](int hearts, Engine::UtcTime started) {
        return std::vector<LogRecord>{Hearts(hearts), LogUpdateData{Now(LogType::UpdateData, LogAction::PuzzleFailed),
                                                                    LogDataId::StaminRecoverStartTime,
                                                                    DatetimeFormat::ToServerText(started)}};
    };
    player.clock.Advance(1h);
    player.systemClock.Advance(1h);
    ASSERT_EQ(player.Send({Hearts(3)}).resultCode, OK);
    const Engine::UtcTime full = player.clock.UtcNow();
    // A day later, a stage lost that may have begun when the hearts were full, then two more said to have begun when
    // its heart was back, while it was still in play.
    player.clock.Advance(24h);
    player.systemClock.Advance(24h);
    ASSERT_EQ(player.Send(lost(2, full)).resultCode, OK);
    ASSERT_EQ(player.Send(lost(0, full + 30min)).resultCode, OK);
    EXPECT_EQ(player.Send({Hearts(3)}).resultCode, RuleBroken);
}

TEST_F(HeartsTest, AClockSetBackAfterHoursOfflineWaitsNoLongerThanItsInterval) {
    // Four hours offline, a stage lost each hour and the hearts full again by the next, sent when the game is back.
    std::vector<LogRecord> offline;
    for (int hour = 0; hour < 4; ++hour) {
        player.clock.Advance(1h);
        offline.push_back(Hearts(3));
        offline.push_back(Hearts(1));
    }
    player.systemClock.Advance(4h);
    ASSERT_EQ(player.Send(offline).resultCode, OK);
    // Then the clock is put an hour back, and a heart is back after its half hour.
    player.clock.Advance(-1h);
    player.clock.Advance(30min);
    player.systemClock.Advance(30min);
    EXPECT_EQ(player.Send({Hearts(2)}).resultCode, OK);
}

TEST_F(HeartsTest, TheBackEndsTimeCountsForAGameWhoseClockIsSetBack) {
    player.clock.Advance(-24h);
    player.clock.Advance(1h);
    player.systemClock.Advance(1h);
    EXPECT_EQ(player.Send({Hearts(3)}).resultCode, OK);
    // The hour is spent.
    EXPECT_EQ(player.Send({Hearts(1), Hearts(3)}).resultCode, RuleBroken);
}

} // namespace
} // namespace Orlep::Backend
