/*
 * Checks how hearts are spent and come back over time. The tests move the clock in two ways: Play
 * runs frames, while clock.Advance jumps with no frame played in between. The expected numbers
 * rest on a maximum of 3 hearts and a wait of 1800 seconds for each, until a shop effect changes
 * them. Saved times are texts, so In writes a distance from the present clock in that form.
 */
#include "game/Player/StaminaController.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Data/ShopUserData.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Save/SaveDataJson.h"
#include "tests/game/Player/PlayerTest.h"

namespace Orlep {

namespace {

using namespace std::chrono_literals;

struct StaminaTest : PlayerTest {
    IStaminaController& hearts = Get<IStaminaController>();

    std::string In(Engine::TimeSpan span) const { return DatetimeFormat::ToClientText(clock.Now() + span); }
    std::pair<int, float> State() { return {hearts.staminaData().stamina, hearts.GetNextRecoverTime()}; }
};

TEST_F(StaminaTest, TheWaitStartsWithTheFirstHeartSpentAndRunsInFrames) {
    EXPECT_TRUE(hearts.Use(1));
    Play(100);
    EXPECT_TRUE(hearts.Use(2));
    EXPECT_FALSE(hearts.Use(1));
    // 100 of the 1800 seconds had passed when the last two hearts went, and spending more does not
    // restart the wait. All three are back after 1700 + 2 * 1800 = 5300.
    EXPECT_EQ(State(), std::pair(0, 1700.F));
    EXPECT_EQ(hearts.GetFullRecoverTime(), 5300);

    Play(1700);
    EXPECT_EQ(State(), std::pair(1, 1800.F));
    EXPECT_EQ(hearts.staminaData().recoverStartTime, In(0s));
}

TEST_F(StaminaTest, TheBackgroundSchedulesAReminderAndComingBackCatchesUp) {
    hearts.Use(2);
    application.SetPaused(true);
    EXPECT_THAT(Get<FakeReminders>().delayById, testing::ElementsAre(std::pair(100001, 3600)));

    // 2400 s is one interval of 1800 and 600 of the next, so the one heart left becomes 2 and 1200
    // s remain.
    clock.Advance(2400s);
    application.SetPaused(false);
    EXPECT_EQ(State(), std::pair(2, 1200.F));
    EXPECT_TRUE(Get<FakeReminders>().delayById.empty());
}

TEST_F(StaminaTest, LoadingCountsTheTimeAway) {
    // Each load starts from 0 hearts. 40 minutes are 2400 s, so one heart returns and 1200 s
    // remain; 130 minutes would give four and stop at 3 with no wait. A penalty that ended 35
    // minutes ago leaves 2100 s to count, hence 1 and 1500.
    const struct {
        const char* name;
        std::string recoverStart, unrecoverEnd;
        std::pair<int, float> state;
    } cases[] = {
        {"keeps the remainder", In(-40min), "", {1, 1200}},
        {"stops at the maximum", In(-130min), "", {3, 0}},
        {"a clock set back waits one interval", In(10min), "", {0, 1800}},
        {"however far it was set back", In(72h), "", {0, 1800}},
        {"counts from the end of a penalty", In(-5h), In(-35min), {1, 1500}},
        {"a damaged start is long ago", "soon", "", {3, 0}},
        {"a damaged penalty is none", In(-40min), "never", {1, 1200}},
        {"Buddhist years, which lift the penalty", "25690615112000", "25690616000000", {1, 1200}},
    };
    for (const auto& away : cases) {
        hearts.Load({.stamina = 0, .recoverStartTime = away.recoverStart, .unrecoverEndTime = away.unrecoverEnd});
        EXPECT_EQ(State(), away.state) << away.name;
    }
}

TEST_F(StaminaTest, NothingComesBackDuringAPenalty) {
    hearts.Use(3);
    hearts.SetUnrecoverTime(clock.Now() + 1h);
    Play(60, 1min);
    EXPECT_EQ(State(), std::pair(0, 1800.F));
    Play(30, 1min);
    EXPECT_EQ(State().first, 1);
}

TEST_F(StaminaTest, UnlimitedHeartsAreFreeAndPeriodsAddUp) {
    hearts.Use(3);
    hearts.AddInfiniteStaminaTime(1h);
    hearts.AddInfiniteStaminaTime(30min);
    EXPECT_TRUE(hearts.Use(5));
    EXPECT_EQ(hearts.CreateViewData().infiniteSpan, 90min);

    clock.Advance(91min);
    // 5460 s have passed, so three hearts came back during the free period, and this one is paid
    // for after its end.
    EXPECT_TRUE(hearts.Use(1));
    EXPECT_EQ(State().first, 2);
}

TEST_F(StaminaTest, AGrantedEndIsRoundedUpToTheSecondThatTheSaveKeeps) {
    clock.Advance(400ms);
    const Engine::LocalTime now = clock.Now();
    IShopUserDataController& shop = Get<IShopUserDataController>();
    // The clock stands 400 ms past a whole second, so the end moves up by 600 ms to the next one.
    EXPECT_EQ(shop.AddSubscriptionAdSkipTime(420) - now, 420s + 600ms);
    shop.AddSubscriptionMove3Time(60);
    EXPECT_EQ(hearts.AddInfiniteStaminaTime(1h) - now, 1h + 600ms);
    EXPECT_EQ(hearts.staminaData().infiniteEndTime, In(1h + 600ms));

    const SaveData save{.staminaData = hearts.staminaData(), .shopUserData = shop.shopUserData()};
    EXPECT_EQ(ReadSaveData(WriteSaveData(save, clock), clock).shopUserData, save.shopUserData);
}

TEST_F(StaminaTest, AClockSetBackDoesNotStretchUnlimitedHearts) {
    hearts.AddInfiniteStaminaTime(1h);
    const StaminaData granted = hearts.staminaData();
    clock.Advance(-24h);
    // The end now lies 25 hours ahead, and the load cuts it to one hour.
    hearts.Load(granted);
    EXPECT_EQ(hearts.CreateViewData().infiniteSpan, 1h);
    clock.Advance(61min);
    EXPECT_FALSE(hearts.isInfinite());
}

TEST_F(StaminaTest, ShopEffectsApplyAtOnceAndAgainAfterALoad) {
    hearts.Use(1);
    Play(800);
    hearts.EffectShopItem(LogItemId::EffectDaruma);
    hearts.EffectShopItem(LogItemId::EffectLife2);
    // 800 of 1800 s had passed. The first effect halves the 1000 left to 500, and the second gives
    // two hearts at once.
    EXPECT_EQ(State(), std::pair(4, 500.F));
    EXPECT_THAT([&] { hearts.EffectShopItem(LogItemId::EffectCat); },
                testing::ThrowsMessage<std::invalid_argument>(testing::EndsWith("EffectCat")));

    // The shop data is loaded first, because the hearts then count with it: the maximum is 3 + 2 +
    // 4 = 9 and the wait 900 s, so two hours give 8.
    Get<IShopUserDataController>().Load({.effectLife2 = 1, .effectLife4 = 1, .effectDaruma = 1});
    hearts.Load({.stamina = 0, .recoverStartTime = In(-2h)});
    EXPECT_EQ(State(), std::pair(8, 900.F));
    hearts.SetStamina(20);
    EXPECT_EQ(State().first, 9);
}

} // namespace

} // namespace Orlep
