/*
 * Checks what starting a stage costs and when it is charged. The tests set up stock, hearts or a
 * bonus stage, go through the start dialog, and compare the player's holdings before and after the
 * board appears. Several take a path on which the start fails or is put off, where hearts and
 * items must stay as they were. Bonus stages and challenges have their own routes, in which a
 * video or a skip takes part.
 */
#include "game/Data/ITutorialManager.h"
#include "game/Player/IChallengeManager.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/IShopUserDataController.h"
#include "tests/game/Screens/Puzzle/Dialogs/StageDialogsTest.h"

namespace Orlep {
namespace {

using namespace std::chrono_literals;
using enum SupportItemId;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StageStartTest : public StageDialogsTest {
protected:
    IItemStockController& items() { return Get<IItemStockController>(); }

    void EnterBeforeBonusStage() {
        // Bonus 4 is tied to stage 150 in the fixture's table, so the store's puzzle button opens
        // the bonus dialog instead of the normal one.
        EnterStore({.stageNum = NormalStage, .edit = [](SaveData& save) { save.playerData.bonusNum = BonusNum; }});
        LoadAds();
        Tap("PuzzleButton");
        WaitFor(ModalIndex::BonusStart);
    }
};

TEST_F(StageStartTest, ChosenItemsAreSpentAndUnlimitedOnesComeAlongFree) {
    EnterStore({.stageNum = NormalStage});
    items().SetSupportItem(2);
    items().AddInfiniteBombTime(30h);
    OpenStartDialog();
    // The period is shown in hours even beyond a day. The seconds are left out because the clock
    // is already running.
    EXPECT_THAT(TextOf("BombItem/UnlimitedTime"), testing::StartsWith("29:59:"));
    Tap("RainbowItem/SelectToggle");
    Tap("PlayButton");
    // Pressing back just after Play must not stop the start.
    Back();
    WaitForBoard();

    // The rainbow was chosen and drops from 2 to 1. The bomb joins through its unlimited period,
    // so its stock stays at 2.
    EXPECT_THAT(Get<PuzzlePlayData>().selectedSupportItemList(), ElementsAre(Rainbow, Bomb));
    EXPECT_EQ(items().supportRocket(), 2);
    EXPECT_EQ(items().supportBomb(), 2);
    EXPECT_EQ(items().supportRainbow(), 1);
    EXPECT_EQ(hearts(), 2);
    EXPECT_EQ(player().playCountForCurrentStage, 1);
    EXPECT_EQ(CountEvents("stage_0150"), 1);
}

TEST_F(StageStartTest, AnItemWhosePeriodEndsCanBeBoughtAndIsThenChosen) {
    EnterStore({.stageNum = NormalStage, .coins = 5000});
    items().SetSupportItem(0);
    items().AddInfiniteRocketTime(5s);
    OpenStartDialog();
    EXPECT_FALSE(CanTouch("RocketItem/BuyButton"));
    // This tap can succeed only after the five seconds have run out, when the item can be bought
    // again.
    Tap("RocketItem/BuyButton");
    WaitFor(ModalIndex::ItemSale);
    Tap("ItemSaleView/BuyButton");
    Tap("ShopConfirmView/CloseButton");
    WaitFor(ModalIndex::PuzzleStart);
    Tap("PlayButton");
    WaitForBoard();
    // No toggle was tapped: buying the item is what selected it.
    EXPECT_THAT(Get<PuzzlePlayData>().selectedSupportItemList(), ElementsAre(Rocket));
}

TEST_F(StageStartTest, WithoutAHeartNothingIsSpent) {
    EnterStore({.stageNum = NormalStage, .hearts = 0});
    items().SetSupportItem(1);
    OpenStartDialog();
    Tap("RocketItem/SelectToggle");
    Tap("PlayButton");
    WaitFor(ModalIndex::StaminaRecover);
    // The recovery dialog stands alone, so the start dialog has closed. The chosen rocket and the
    // play count are untouched.
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::StaminaRecover));
    EXPECT_EQ(items().supportRocket(), 1);
    EXPECT_EQ(player().playCountForCurrentStage, 0);
}

TEST_F(StageStartTest, AStageThatCannotBeLoadedCostsNeitherItsHeartNorItsItems) {
    // Replaces the board that the constructor wrote for stage 150.
    Overlay(Puzzle::StageAddress(1), "{ broken");
    EnterStore({.stageNum = NormalStage, .edit = [](SaveData& save) { save.itemStockData.supportRocket = 1; }});
    OpenStartDialog();
    Tap("RocketItem/SelectToggle");
    Tap("PlayButton");
    WaitFor(ModalIndex::Confirm);
    PassSeconds(1);
    // The saved game is read here, not the live data, so ending the game at this dialog would cost
    // nothing either.
    EXPECT_EQ(SavedGame().staminaData.stamina, 3);
    EXPECT_EQ(SavedGame().itemStockData.supportRocket, 1);

    Tap("YesButton");
    WaitFor(ModalIndex::ShopReturn);
    Tap("CloseButton");
    WaitFor(MenuIndex::CandyStore);
    EXPECT_EQ(hearts(), 3);
    EXPECT_EQ(items().supportRocket(), 1);
    // Nothing is left due for the next stage to pay.
    SetTargetCount(Unreachable);
    StartStage();
    EXPECT_EQ(hearts(), 2);
    // The rocket is not chosen this time, so one that is missing here would be a late charge for
    // the failed start.
    EXPECT_EQ(items().supportRocket(), 1);
}

TEST_F(StageStartTest, TheItemTutorialLeavesOnlyTheItemsAndPlay) {
    EnterStore({.stageNum = 8, .edit = [](SaveData& save) {
                    // Taking the streak tutorial off the completed list makes it due again when
                    // the dialog opens.
                    std::erase(save.completedTutorialTypeList, TutorialType::Streak);
                    save.itemStockData.supportBomb = 1;
                }});
    OpenStartDialog();
    // The tutorial ignores back, so the dialog is still there for the checks below.
    Back();
    EXPECT_TRUE(CanTouch("BombItem/SelectToggle"));
    EXPECT_FALSE(CanTouch("PuzzleStartView/CloseButton"));
    EXPECT_EQ(TextOf("Targets/Count"), std::to_string(Unreachable));
    Tap("PlayButton");
    WaitForBoard();
}

TEST_F(StageStartTest, BadDataCostsNothing) {
    // Stage 4 uses board 2. The start dialog opens even so and logs that the target information is
    // null.
    Overlay(Puzzle::StageAddress(2), "{ broken");
    EnterStore({.stageNum = 4, .tutorials = StoreProgress::Tutorials::DueFromThisStage});
    OpenStartDialog();
    EXPECT_TRUE(HasLogged("ターゲット情報がnull: stageNum=4"));
    EXPECT_TRUE(IsShown("RocketItem/Locked"));
    Back();
    WaitFor(MenuIndex::CandyStore);

    // 77 has no row in the stage table, so an error is logged and no dialog opens.
    player().stageNum = 77;
    Tap("PuzzleButton");
    PassSeconds(1);
    EXPECT_THAT(log().TakeErrors(), ElementsAre(HasSubstr("ステージ情報にないステージ数が選択されています:77")));
    EXPECT_THAT(state().modals, IsEmpty());
    EXPECT_EQ(hearts(), 3);
}

TEST_F(StageStartTest, TheStreakDetailLightsItsLevelAndStartsWithTheChoiceMade) {
    EnterStore({.stageNum = NormalStage, .edit = [](SaveData& save) { save.playerData.streakNum = 2; }});
    items().SetSupportItem(1);
    OpenStartDialog();
    EXPECT_EQ(TextOf("StreakGauge/Value"), "2/3");
    // Chosen before the detail opens. ToPuzzleButton starts the stage straight from there and must
    // carry the choice along, which takes the bomb from 1 to 0.
    Tap("BombItem/SelectToggle");
    Tap("StreakButton");
    Wait("ToPuzzleButton");
    EXPECT_TRUE(IsShown("Streak2/SpotLight"));
    EXPECT_FALSE(IsShown("Streak3/SpotLight"));
    Tap("ToPuzzleButton");
    WaitForBoard();
    EXPECT_EQ(items().supportBomb(), 0);
    EXPECT_EQ(hearts(), 2);
    EXPECT_EQ(player().playCountForCurrentStage, 1);
}

TEST_F(StageStartTest, ABonusStageCostsAVideoAndGivesNoStoryPoints) {
    SetTargetCount(3);
    EnterBeforeBonusStage();
    Tap("PlayButton");
    Tap("AdCloseButton");
    WaitForBoard();
    // The video was the price, so the three hearts are still there.
    EXPECT_EQ(hearts(), 3);
    EXPECT_EQ(CountEvents("bonus_0004"), 1);

    PlayUntil(ModalIndex::PuzzleClear);
    EXPECT_FALSE(IsShown("StoryPointReward"));
    // A bonus clear moves the bonus number from 4 to 5 and leaves the normal stage at 150.
    EXPECT_EQ(player().bonusNum, BonusNum + 1);
    EXPECT_EQ(player().stageNum, NormalStage);
}

TEST_F(StageStartTest, ASkippedBonusStageMakesWayForTheNormalOne) {
    EnterBeforeBonusStage();
    // The first skip is taken back and the second confirmed.
    Do("tap SkipButton\n tap BackButton\n tap SkipButton\n tap NoPlayButton");
    OpenStartDialog();
    // A skip is logged under the same cause as a clear, with the bonus number moving from 4 to 5.
    EXPECT_THAT(Updates(LogAction::PuzzleClear), ElementsAre(Update(LogDataId::BonusNum, "5")));
}

TEST_F(StageStartTest, OnlyAnEarnedSkipSwapsTheChallenge) {
    EnterChallenges();
    player().playCountForCurrentStage = 1;
    LoadAds();
    OpenStartDialog();
    const int stageId = Get<IChallengeManager>().currentStageId();
    // Leaving the video early earns nothing: the start dialog returns with the same challenge.
    Do("tap ChallengeSkipButton\n tap ChallengeSkipView/SkipButton\n tap AdSkipButton");
    WaitFor(ModalIndex::PuzzleStart);
    EXPECT_EQ(Get<IChallengeManager>().currentStageId(), stageId);

    // With ad skip time from a subscription the swap needs no video. It ends in the store, and the
    // new challenge shows no skip button.
    Get<IShopUserDataController>().AddSubscriptionAdSkipTime(60);
    Do("tap ChallengeSkipButton\n tap ChallengeSkipView/SkipButton");
    WaitFor(MenuIndex::CandyStore);
    EXPECT_NE(Get<IChallengeManager>().currentStageId(), stageId);
    OpenStartDialog();
    EXPECT_FALSE(IsShown("ChallengeSkipButton"));
}

} // namespace
} // namespace Orlep
