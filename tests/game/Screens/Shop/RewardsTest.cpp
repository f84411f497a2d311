/*
 * Checks what watching, skipping or missing an advertisement does to hearts, coins, shelves,
 * treats and music. The reward tests enter the store with advertisements started, open a dialog,
 * tap its video button and end the clip through WatchClip or SkipClip before they read the state.
 * InterstitialTest builds on the same fixture, but pins the interval between pre-rolls and feeds
 * the counter by hand. Services are reached through Get, and time moves through PassSeconds,
 * Frames and JumpClock, so the waits are part of each scenario.
 */
#include "engine/Scene/Animator.h"
#include "engine/Scene/World.h"
#include "engine/Services/Mixer.h"
#include "game/Data/GameDay.h"
#include "game/Data/LotteryUserData.h"
#include "game/Economy/ILotteryDataManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ISeasonManager.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Player/IStaminaController.h"
#include "game/Screens/Common/IInterstitialChecker.h"
#include "game/Screens/Common/IMaskControllers.h"
#include "game/Screens/Common/IRewardChecker.h"
#include "game/Screens/Common/IShopRepository.h"
#include "game/Screens/Common/RewardedVideo.h"
#include "game/Services/IAdManager.h"
#include "tests/support/StoreTest.h"

namespace Orlep {
namespace {

using Platform::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardsTest : public StoreTest {
protected:
    // Starts with 900 coins, exactly the price of a full refill of hearts. The two seconds after
    // InitAd give the first advertisements time to load; faults and overlays that should affect
    // this must be set before the call.
    void EnterWithAds() {
        EnterStore({.stageNum = 30, .coins = 900});
        Get<IAdManager>().InitAd();
        PassSeconds(2);
    }

    void GiveAdSkip() { Get<IShopUserDataController>().AddSubscriptionAdSkipTime(3600); }

    // Ends the running clip by its close button, which earns the reward. The pause lets the result
    // reach the dialog before the caller looks at it.
    void WatchClip() {
        Tap("AdCloseButton");
        PassSeconds(1.5);
    }

    // Ends the clip early, which earns nothing; otherwise it runs like WatchClip.
    void SkipClip() {
        Tap("AdSkipButton");
        PassSeconds(1.5);
    }

    // One heart is neither empty nor full, so a single reward shows as 2 and a full refill is
    // still on offer.
    void OpenHeartsWithOneLeft() {
        Get<IStaminaController>().SetStamina(1);
        Tap("StaminaButton");
        WaitFor(ModalIndex::StaminaRecover);
    }

    /// Opens the grandmother's list on these offers.
    void OpenTreats(std::vector<LogBundleId> bundles) {
        // The offers are kept as plain numbers and stamped with the current time. They are stored
        // before the dialog opens, since it shows what it finds there.
        std::vector<int> ids;
        ids.reserve(bundles.size());
        for (const LogBundleId bundle : bundles) ids.push_back(static_cast<int>(bundle));
        Get<ILotteryDataManager>().lotteryUserData()->UpdateAdReward(ids, clock().Now());
        Open(ModalIndex::GrandmaReward);
    }

    bool isMusicPlaying() {
        return std::ranges::any_of(Get<Mixer>().sounding(), [](const auto& name) { return name.starts_with("BGM"); });
    }
};

TEST_F(RewardsTest, AWatchedClipGivesOneHeartAndASkippedOneNothing) {
    EnterWithAds();
    OpenHeartsWithOneLeft();
    Tap("VideoButton");
    SkipClip();
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::StaminaRecover));
    EXPECT_EQ(state().hearts, 1);

    // Straight after a skipped clip the button brings a question instead of another clip. It is
    // answered, and five seconds pass before the next try.
    Tap("VideoButton");
    WaitFor(ModalIndex::Confirm);
    Tap("YesButton");
    PassSeconds(5);

    Tap("VideoButton");
    WatchClip();
    EXPECT_THAT(state().modals, IsEmpty());
    EXPECT_EQ(state().hearts, 2);

    Open(ModalIndex::StaminaRecover);
    // The watched clip used up one of three; the skipped one did not count, or this would read 1 /
    // 3.
    EXPECT_EQ(TextOf("AdCount"), "2 / 3");
    Tap("StaminaRecoverView/CloseButton");
    PassSeconds(1);
    EXPECT_EQ(state().hearts, 2) << "a reward is granted once";
}

TEST_F(RewardsTest, TheClipSilencesTheGameAndKeepsInputFromIt) {
    EnterWithAds();
    OpenTreats({LogBundleId::BundleRewardLife});
    Tap("Reward1/VideoButton");
    Wait("AdSkipButton");
    // The back key must neither end the clip nor close the dialog beneath it; the two checks below
    // cover both.
    Back();
    PassSeconds(1);
    EXPECT_THAT(state().touchable, ElementsAre("AdSkipButton"));
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::GrandmaReward));
    EXPECT_FALSE(isMusicPlaying());

    SkipClip();
    EXPECT_TRUE(isMusicPlaying());
    // Skipping closes the treats, unlike the hearts dialog, which stays open after a skip.
    EXPECT_THAT(state().modals, IsEmpty());
    EXPECT_FALSE(Get<IStaminaController>().isInfinite());
}

TEST_F(RewardsTest, OfflineOnlyTheAdSkipRewardsAndThreeTimesADay) {
    EnterWithAds();
    SetOnline(false);
    Open(ModalIndex::ReplenishStock);
    // Without a connection the tap leads to the Offline dialog, not to a clip.
    Tap("VideoButton");
    WaitFor(ModalIndex::Offline);
    Do("tap OfflineView/CloseButton \n tap CancelButton \n frames 30");

    GiveAdSkip();
    for (int refill = 0; refill < 3; ++refill) {
        // Empties the shelves before each round, so that every refill has something to do. With
        // the skip period running, the tap refills at once and the daily count falls from 3 to 0.
        Get<IDailyManager>().SetRemainingCoin(0);
        Open(ModalIndex::ReplenishStock);
        Do("tap VideoButton \n frames 30");
        EXPECT_EQ(Get<IDailyManager>().collectedCoin(), 0);
    }
    Open(ModalIndex::ReplenishStock);
    EXPECT_EQ(TextOf("AdCount"), "0 / 3");
    EXPECT_FALSE(CanTouch("VideoButton"));
}

TEST_F(RewardsTest, AClipRefillsTheShelvesAndPutsTheStockButtonAway) {
    EnterWithAds();
    Get<IDailyManager>().SetRemainingCoin(0);
    Do("tap StockButton \n tap VideoButton");
    WatchClip();
    EXPECT_TRUE(IsShown("Stock_FFull"));
    EXPECT_FALSE(IsShown("StockButton"));

    // Emptying the shelves again brings the button back, while the dialog remembers the clip
    // already used.
    Get<IDailyManager>().SetRemainingCoin(0);
    Tap("StockButton");
    WaitFor(ModalIndex::ReplenishStock);
    EXPECT_EQ(TextOf("AdCount"), "2 / 3");
}

TEST_F(RewardsTest, TheStockCountdownShowsHoursOnlyWhileOneIsLeft) {
    EnterWithAds();
    Open(ModalIndex::ReplenishStock);
    // Puts the clock 1 h 2 min 30 s before the daily reset. The frames that follow take a little
    // of that, so the text reads 1:02:29. Five minutes later 57:29 is left, and the space expected
    // in front of it rules out a leading hour such as 0:57:29.
    JumpClock(GameDay::GetNextResetTime(clock().Now()) - clock().Now() - 1h - 2min - 30s);
    Frames();
    EXPECT_THAT(TextOf("Description"), testing::HasSubstr(" 1:02:29"));
    JumpClock(5min);
    Frames();
    EXPECT_THAT(TextOf("Description"), testing::HasSubstr(" 57:29"));
}

TEST_F(RewardsTest, AFullRefillCostsExactlyItsPrice) {
    EnterWithAds();
    OpenHeartsWithOneLeft();
    Do("tap StaminaRecoverView/CoinButton \n frames 30");
    // 900 coins less the price of 900 leave nothing, so a price that is off in either direction
    // fails here or at the next check.
    EXPECT_EQ(state().coins, 0);
    EXPECT_TRUE(Get<IStaminaController>().IsFullOrInfinite());

    Open(ModalIndex::StaminaRecover);
    EXPECT_EQ(TextOf("RecoverTime"), "00:00");
    EXPECT_FALSE(CanTouch("StaminaRecoverView/CoinButton") || CanTouch("VideoButton"));
}

TEST_F(RewardsTest, ARefillThatIsOneCoinOutOfReachOpensTheCoinShop) {
    // One coin short of 900, and no hearts, so that the play button leads to the refill dialog.
    EnterStore({.stageNum = 30, .coins = 899, .hearts = 0});
    // A different tab is stored first; finding Coin afterwards shows that the refill dialog
    // replaced the request.
    Get<IShopRepository>().Set({.defaultTab = ShopType::Recommend});
    Do("tap PuzzleButton \n tap PlayButton \n tap StaminaRecoverView/CoinButton");
    WaitFor(ModalIndex::Shop);
    EXPECT_EQ(Get<IShopRepository>().request().defaultTab, ShopType::Coin);
    EXPECT_EQ(state().coins, 899);
    EXPECT_EQ(state().hearts, 0);
}

TEST_F(RewardsTest, TheBalloonPaysAfterAClipThatEndsByItself) {
    EnterWithAds();
    std::vector<int> flown;
    const Subscription flight =
        Get<IRewardChecker>().onBalloonPlayReward().Subscribe([&](int coins) { flown.push_back(coins); });
    Open(ModalIndex::BalloonGet);
    EXPECT_EQ(TextOf("BalloonGetView/Coins"), "200");
    const int before = Get<IPlayerDataController>().GetHaveCoin();
    Tap("VideoButton");
    // No button is tapped: eight seconds are enough for the clip to end by itself and still pay.
    PassSeconds(8);
    EXPECT_THAT(flown, ElementsAre(200));
    // A lower bound, because the store goes on running meanwhile; the exact amount is checked by
    // the single entry in flown.
    EXPECT_GE(Get<IPlayerDataController>().GetHaveCoin(), before + 200);
    EXPECT_THAT(state().modals, IsEmpty());
}

TEST_F(RewardsTest, GrandmaComesWithinHalfAMinuteAndStaysAwayAfterATreat) {
    EnterWithAds();
    bool isShown = false;
    const Subscription visits =
        Get<IRewardChecker>().onGrandmaChangeStatus().Subscribe([&](bool shown) { isShown = shown; });
    WaitUntil([&] { return isShown; }, "Grandma", 30);

    // Replaces whatever she brought by one known treat, so the second row has to be hidden and the
    // reward can be predicted.
    Get<ILotteryDataManager>().lotteryUserData()->UpdateAdReward({static_cast<int>(LogBundleId::BundleRewardLife)},
                                                                 clock().Now());
    Tap("GrandmaRewardButton");
    WaitFor(ModalIndex::GrandmaReward);
    EXPECT_FALSE(IsShown("Reward2"));
    Tap("Reward1/VideoButton");
    WatchClip();
    WaitFor(ModalIndex::GrandmaRewardConfirm);
    EXPECT_EQ(TextOf("GrandmaRewardConfirmView/BaseValueText"), "7 min");
    EXPECT_TRUE(Get<IStaminaController>().isInfinite());
    EXPECT_FALSE(isShown);

    // Asks about later times without moving the clock. After a treat taken now, an hour is too
    // early for a visit and seven hours are too early for new offers, but eight are enough.
    const auto& lottery = Get<ILotteryDataManager>();
    const LocalTime now = clock().Now();
    EXPECT_FALSE(lottery.IsViewAdReward(now + 1h) || lottery.IsLotteryAdReward(now + 7h));
    EXPECT_TRUE(lottery.IsLotteryAdReward(now + 8h));
}

TEST_F(RewardsTest, GrandmaOffersNothingThatCannotBeHad) {
    // Set before the store is entered, because loading begins there. With the chance of a visit at
    // 100 percent, no visit in 30 seconds can only come from the missing clip.
    faults().Set(Fault::RewardLoad);
    Overlay("config/remote.json", R"({"AD_REWARD_MAIN_APPEARANCE_PERCENT": 100})");
    EnterWithAds();
    auto& checker = Get<IRewardChecker>();
    int visits = 0;
    const Subscription status = checker.onGrandmaChangeStatus().Subscribe([&](bool shown) { visits += shown; });
    PassSeconds(30);
    EXPECT_EQ(visits, 0);
    EXPECT_FALSE(checker.CheckBalloon());
    // The skip period needs no loaded clip, so the balloon becomes available although loading
    // still fails.
    GiveAdSkip();
    EXPECT_TRUE(checker.CheckBalloon());
}

TEST_F(RewardsTest, ABarrierCanBeTakenOnlyWhileNoneIsHeld) {
    EnterWithAds();
    GiveAdSkip();
    OpenTreats({LogBundleId::BundleRewardBarrier, LogBundleId::BundleRewardMove3});
    Do("tap Reward1/VideoButton \n tap GrandmaRewardConfirmView/CloseButton \n frames 30");
    EXPECT_TRUE(Get<IPlayerDataController>().playerData().enableBarrier);

    // The same two offers again: the barrier is now refused because one is held, while the second
    // row shows that the dialog as a whole is not blocked.
    OpenTreats({LogBundleId::BundleRewardBarrier, LogBundleId::BundleRewardMove3});
    EXPECT_FALSE(CanTouch("Reward1/VideoButton"));
    EXPECT_TRUE(CanTouch("Reward2/VideoButton"));
}

TEST_F(RewardsTest, TheSeasonTreatTurnsTheSeasonAtOnce) {
    EnterWithAds();
    GiveAdSkip();
    const Season before = Get<ISeasonManager>().current();
    OpenTreats({LogBundleId::BundleRewardSeason});
    Tap("Reward1/VideoButton");
    WaitFor(ModalIndex::GrandmaRewardConfirm);
    EXPECT_NE(Get<ISeasonManager>().current(), before);
}

TEST_F(RewardsTest, TheShopsFreeRowIgnoresTheSkipPeriodAndMakesNoOfflineTest) {
    EnterWithAds();
    GiveAdSkip();
    SetOnline(false);
    // Made for the Shop, where the skip period does not replace the clip. The second Start while
    // the first is under way must not lead to a second reward, and neither Start may pay by
    // itself.
    RewardedVideo video(Get<RewardedVideoContext>(), ModalIndex::Shop);
    int rewards = 0;
    const Subscription earned = video.onEarned().Subscribe([&] { ++rewards; });
    video.Start();
    video.Start();
    EXPECT_EQ(rewards, 0);
    WatchClip();
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardsTest, ADialogThatIsGoneHearsNothingOfItsVideo) {
    EnterWithAds();
    // The temporary is destroyed at the end of this statement, so the clip ends with nobody left
    // to hear of it, and no dialog may open.
    RewardedVideo(Get<RewardedVideoContext>(), ModalIndex::PuzzleFailed).Start();
    WatchClip();
    EXPECT_THAT(state().modals, IsEmpty());
}

class InterstitialTest : public RewardsTest {
protected:
    void SetUp() override {
        // Equal bounds take the chance out of the interval: a pre-roll is due at a count of 7. The
        // overlay has to be in place before the store is entered.
        Overlay("config/remote.json",
                R"({"AD_INTERSTITIAL_INTERVAL_COUNT_MIN": 7, "AD_INTERSTITIAL_INTERVAL_COUNT_MAX": 7})");
        EnterWithAds();
    }

    /// Whether that count brings the pre-roll.
    bool Count(int count) {
        // Adds to the running count, so the results of successive calls depend on each other. Two
        // frames give the view time to open.
        Get<IInterstitialChecker>().Check(count);
        Frames(2);
        return IsShown("InterstitialView");
    }
};

TEST_F(InterstitialTest, ComesAtTheConfiguredCountAndGivesTheMusicBack) {
    EXPECT_FALSE(Count(6));
    // 6 + 5 = 11 reaches 7. If the surplus of 4 were kept, the 6 at the end would make 10 and
    // bring another.
    EXPECT_TRUE(Count(5));
    Wait("AdCloseButton");
    EXPECT_FALSE(isMusicPlaying());
    Tap("AdCloseButton");
    PassSeconds(6);
    EXPECT_TRUE(isMusicPlaying());
    EXPECT_FALSE(Count(6)) << "the surplus is not carried over";
}

// The character's act comes by itself after the pre-roll has opened, however long after the last tap, and the
// advertisement waits for its end: it plays at the full frame rate.
TEST_F(InterstitialTest, TheCharactersActPlaysAtTheFullRate) {
    PassSeconds(6);
    ASSERT_TRUE(Count(7));
    const Engine::Animator& cast = *NodeNamed("InterstitialView/Cast").Get<Engine::Animator>();
    const auto acting = [&cast] { return !cast.IsInState("Empty") && cast.normalizedTime() < 1; };
    // The act must have begun before frames are counted, or the count would end at once with 0 and
    // prove nothing.
    WaitUntil(acting, "the act");
    EXPECT_EQ(FramesAtRestWhile(acting), 0);
}

TEST_F(InterstitialTest, TheStartDialogCountsWhenClosedByItsButtonButNotByTheBackKey) {
    // Leaves the count one short of 7, so a single further count shows. The back key adds none;
    // the close button does.
    ASSERT_FALSE(Count(6));
    Do("tap PuzzleButton \n wait PlayButton \n frames 30 \n back");
    WaitFor(MenuIndex::CandyStore);
    EXPECT_FALSE(IsShown("InterstitialView"));

    Do("tap PuzzleButton \n tap PuzzleStartView/CloseButton \n frames 2");
    EXPECT_TRUE(IsShown("InterstitialView"));
}

TEST_F(InterstitialTest, OneThatFailsToShowLeavesNothingBehindAndTheNextWaitsForALoad) {
    // Fails one showing; the later ones work again.
    faults().Set(Fault::InterstitialShow, 1);
    ASSERT_TRUE(Count(7));
    PassSeconds(4);
    EXPECT_TRUE(isMusicPlaying());
    // The 7 is counted although nothing is loaded yet. That is why a single count brings the
    // pre-roll once five seconds have passed.
    EXPECT_FALSE(Count(7));
    PassSeconds(5);
    EXPECT_TRUE(Count(1));
}

TEST_F(InterstitialTest, TheCountRestsWhileThePlayerIsAdFree) {
    EXPECT_FALSE(Count(5));
    Get<IShopUserDataController>().AddSubscriptionAdEraseTime(2);
    // Ignored entirely while the two seconds last. Afterwards the old 5 goes on to 6, which is too
    // few, and then to 7.
    EXPECT_FALSE(Count(50));
    PassSeconds(3);
    EXPECT_FALSE(Count(1));
    EXPECT_TRUE(Count(1));
}

TEST_F(RewardsTest, TheNetworkMaskBlocksAndKeepsTheFullFrameRateUntilItIsSwitchedOff) {
    EnterWithAds();
    Open(ModalIndex::Offline);
    // Lets the loop settle below the full rate, so that the change made by the mask can be seen.
    Do("frames 600");
    const Engine::FrameLoop& loop = world().loop();
    EXPECT_FALSE(loop.keepsFullRate());
    auto& mask = Get<INetworkMaskController>();
    mask.On();
    mask.Setup();
    // Setting up twice must not need two calls of Off.
    mask.Setup();
    EXPECT_THAT(state().touchable, IsEmpty());
    EXPECT_TRUE(loop.keepsFullRate());
    mask.Off();
    EXPECT_THAT(state().touchable, Contains("CloseButton"));
    EXPECT_FALSE(loop.keepsFullRate());
}

} // namespace
} // namespace Orlep
