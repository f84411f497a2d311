/*
 * Tests what the passing of time changes: the daily counters that renew at 05:00 local time, the
 * season, and the challenge stage with its memory of recent draws. The tests load a saved state,
 * move the virtual clock and then call the check themselves, since the managers are asked here
 * rather than ticked. Fakes for the shelves, customers and ticker show what was passed on, and the
 * log shows what was recorded.
 */
#include "game/Data/IdList.h"
#include "game/Data/ShopUserData.h"
#include "game/Player/IChallengeManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/ISeasonManager.h"
#include "game/Player/IShopUserDataController.h"
#include "tests/game/Player/PlayerTest.h"

#include <set>

namespace Orlep {

namespace {

using namespace std::chrono_literals;
using Engine::LocalTime;
using testing::ElementsAre;

struct DayTest : PlayerTest {
    // Bound once, when the fixture is built. Restart replaces the containers, so a test that
    // restarts must not go on using this reference.
    IDailyManager& day = Get<IDailyManager>();

    auto Counters() const { return std::tuple(day.collectedCoin(), day.dailyAdStamina(), day.dailyAdStock()); }
};

TEST_F(DayTest, PassingFiveInTheMorningRestocksOnce) {
    clock.SetLocal(LocalTime(2026, 6, 16, 4, 59));
    day.Load(LocalTime(2026, 6, 15, 23), 120, 1, 0);
    EXPECT_EQ(Counters(), std::tuple(120, 1, 0));

    // The first check falls on 05:00 and restocks. The other four must do nothing, or the message
    // and the log record would appear more than once.
    for (int minute = 0; minute < 5; ++minute) {
        clock.Advance(1min);
        day.CheckChangeDay();
    }
    EXPECT_EQ(Counters(), std::tuple(0, 3, 3));
    EXPECT_EQ(Get<FakeShelves>().gauge, std::pair(150, 150));
    EXPECT_THAT(Get<FakeTicker>().shown, ElementsAre("STR_INFORMATION_014"));
    EXPECT_THAT(LoggedValues(LogDataId::DailyAdStamina), ElementsAre("3"));

    day.Load(LocalTime(2026, 6, 16, 5), 7, 2, 2);
    EXPECT_EQ(Counters(), std::tuple(7, 2, 2));
}

// The back end counts a heart refilled by a video on the day of its record, so the game must too, even where nothing
// has looked at the day since 05:00 (a stage's entrance, say), or a new day's three would count four.
TEST_F(DayTest, AVideoPastFiveInTheMorningCountsOnTheNewDay) {
    clock.SetLocal(LocalTime(2026, 6, 16, 4, 50));
    day.Load(clock.Now(), 0, 1, 3);
    clock.SetLocal(LocalTime(2026, 6, 16, 5, 1));
    // The day changes inside this call: 1 becomes 3, then the video takes one, which leaves 2. The
    // check after it finds nothing more to do.
    day.SubDailyAdStamina();
    day.CheckChangeDay();
    EXPECT_EQ(day.dailyAdStamina(), 2);
    EXPECT_THAT(LoggedValues(LogDataId::DailyAdStamina), ElementsAre("3", "2"));
}

TEST_F(DayTest, ASaveFromBeforeTheGameLeavesNothingUntilTomorrow) {
    Get<FakeCustomers>().carriedCoins = 500;
    day.Load(LocalTime(2024, 12, 31), 0, 3, 3);
    // The counter is already at INT_MAX, so adding must not wrap round.
    day.AddCollectedCoin(10);
    day.CheckChangeDay();
    EXPECT_EQ(Counters(), std::tuple(INT_MAX, 0, 0));
    // The limit of 150 less INT_MAX less the 500 carried coins lies below the range of int, so
    // plain int arithmetic could wrap to a positive number here.
    EXPECT_LT(day.GetSpawnableCoin(), 0);

    clock.Advance(24h);
    day.CheckChangeDay();
    EXPECT_EQ(Counters(), std::tuple(0, 3, 3));
}

TEST_F(DayTest, TheCatRaisesTheLimitAndARefillLeavesTheVideosAlone) {
    Get<IShopUserDataController>().Load({.effectCat = 1});
    Get<FakeCustomers>().carriedCoins = 20;
    day.Load(clock.Now(), 0, 2, 2);
    // The cat has raised the limit from 150 to 200, and 25 leaves a quarter of it, 50. The 20
    // coins that customers carry come off that, so 30 may still appear.
    day.SetRemainingCoin(25);
    EXPECT_EQ(Get<FakeShelves>().gauge, std::pair(50, 200));
    EXPECT_EQ(day.GetSpawnableCoin(), 30);

    day.ReplenishStock();
    EXPECT_EQ(Counters(), std::tuple(0, 2, 2));
    EXPECT_THAT(LoggedValues(LogDataId::CollectedCoin), ElementsAre("0"));
}

using SeasonTest = PlayerTest;

TEST_F(SeasonTest, MovesOneStepAfterHalfAnHourHoweverLongTheAbsence) {
    auto& seasons = Get<ISeasonManager>();
    // Exactly half an hour is not yet enough; it must be exceeded.
    seasons.Load(Season::Winter, clock.Now() - 30min);
    EXPECT_FALSE(seasons.CheckChangeSeason());
    clock.Advance(100h);
    EXPECT_TRUE(seasons.CheckChangeSeason());
    EXPECT_FALSE(seasons.CheckChangeSeason());

    // The second argument is a delay in seconds: not over after 5, over after 11.
    seasons.ForceChangeSeason(Season::Fall, 10);
    clock.Advance(5s);
    EXPECT_FALSE(seasons.CheckChangeSeason());
    clock.Advance(6s);
    EXPECT_TRUE(seasons.CheckChangeSeason());

    seasons.ForceChangeSeason(Season::Empty, 0);
    EXPECT_TRUE(seasons.CheckChangeSeason());
    // One value for each check that returned true.
    EXPECT_THAT(LoggedValues(LogDataId::Season), ElementsAre("1", "3", "4"));
}

using ChallengeTest = PlayerTest;

TEST_F(ChallengeTest, NeverRepeatsOneOfTheLastHundredStages) {
    // The stage numbered 1001 stays out of the draw. That leaves 101 stages, so with the last
    // hundred barred just one is free, and draw 102 must repeat the first.
    std::vector<StageSummaryMasterData> stages = {{.stageNum = 1001, .stageId = 9999}};
    for (int number = 1; number <= 101; ++number) stages.push_back({.stageNum = number, .stageId = 500 + number});
    UseTable(stages);
    auto& challenges = Get<IChallengeManager>();

    std::vector<int> drawn = {challenges.currentStageId()};
    EXPECT_EQ(challenges.currentStageId(), drawn.front());
    while (drawn.size() < 102) drawn.push_back(challenges.SetNextStage());

    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 101U);
    EXPECT_EQ(drawn.back(), drawn.front());
    // The newest comes first, and the list is cut at 100.
    EXPECT_EQ(challenges.recentStageIds(), std::vector(drawn.rbegin(), drawn.rbegin() + 100));
    EXPECT_EQ(LoggedValues(LogDataId::RecentChallengeIds).back(), JoinIds(challenges.recentStageIds()));
}

} // namespace

} // namespace Orlep
