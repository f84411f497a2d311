/*
 * Checks what happens when a stage ends: the reward for a clear, the continue offer after a loss,
 * and the ways of giving up or leaving. The tests play the board out, press the dialog's buttons,
 * often twice or in an awkward order, and then compare the player's coins, hearts and streak with
 * the logged updates. A loss needs the fixture's default target, while the clear tests lower it to
 * 3 before they enter the store.
 */
#include "engine/Scene/Pointer.h"
#include "engine/Scene/World.h"
#include "engine/Services/IPictures.h"
#include "engine/Services/IPreferences.h"
#include "game/Player/ITaskController.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Screens/Puzzle/Dialogs/Failed/ContinueOffer.h"
#include "tests/game/Screens/Puzzle/Dialogs/StageDialogsTest.h"

namespace Orlep {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class StageEndTest : public StageDialogsTest {
protected:
    // Ads are loaded before play so that the failed dialog can offer a video beside the coins.
    void LoseWith(int coins) {
        EnterStore({.stageNum = NormalStage, .coins = coins});
        LoadAds();
        StartStage();
        PlayUntil(ModalIndex::PuzzleFailed);
    }

    /// The store may greet the player with a request for a review and an offer. Both are turned down.
    void WaitForStore() {
        // This looks at the menu alone, because a dialog may already lie over the store.
        WaitUntil([this] { return state().menu == MenuIndex::CandyStore; }, "the store");
        for (const char* refusal : {"PostponeButton", "ShopReturnView/CloseButton"}) {
            // Gives a greeting time to appear. One that does not come is passed over, so callers
            // need not know which to expect.
            PassSeconds(6);
            if (CanTouch(refusal)) Tap(refusal);
        }
        WaitFor(MenuIndex::CandyStore);
    }

    /// As a second finger could, under the curtain that is coming down.
    void ClickAgain(std::string_view button) {
        PassSeconds(0.15);
        // Calls the handler directly, so the click arrives even where a tap would be blocked. The
        // node must still exist at this point.
        NodeNamed(button).Get<Engine::IPointerHandler>()->OnPointerClick({});
    }
};

/// Pages that reach the card some frames after they are asked for, as in a window.
class LatePictures final : public Engine::IPictures {
public:
    void Prepare(std::span<const Engine::SpriteInfo* const> sprites) override {
        if (!sprites.empty()) m_Checks = 0;
    }
    // The first three checks after a request fail and the fourth succeeds. One counter serves
    // every sprite, and an empty request does not restart it.
    bool AreReady(std::span<const Engine::SpriteInfo* const>) override { return ++m_Checks > 3; }

private:
    int m_Checks = 0;
};

// The price is 900 plus 1000 for each continue already bought, so 3 bought gives 3900. Moves
// depend on both plays and level: 7 plays give 10 for coins on Normal but still 5 on Hard.
TEST(ContinueOfferTest, GrowsWithAttemptsAndWithContinuesBought) {
    using enum DifficultyLevel;
    using enum SupportItemId;
    const struct {
        DifficultyLevel level;
        int plays, bought, cost, coinMoves, adMoves;
        std::vector<SupportItemId> items;
    } cases[] = {
        {Normal, 1, 0, 900, 5, 2, {}},
        {Normal, 7, 1, 1900, 10, 3, {Rocket}},
        {Hard, 7, 2, 2900, 5, 2, {Rocket, Bomb}},
        {Hard, 16, 3, 3900, 15, 4, {Rainbow, Bomb}},
        {SuperHard, 9, 6, 6900, 5, 2, {Rainbow, Rainbow}},
    };
    for (const auto& expected : cases) {
        // The cost differs in each row, so it names the row that failed.
        SCOPED_TRACE(expected.cost);
        const PlayerData player{.playCountForCurrentStage = expected.plays,
                                .continueCountByCoinForCurrentPuzzlePlay = expected.bought};
        const PuzzleFailedViewData offer = MakeContinueOffer(player, expected.level, Parameter());
        EXPECT_EQ(offer.coinCost, expected.cost);
        // Only the sum is fixed here; how it splits into base and added moves is left open.
        EXPECT_EQ(offer.moveBaseCoin + offer.moveAddCoin, expected.coinMoves);
        EXPECT_EQ(offer.moveBaseAd + offer.moveAddAd, expected.adMoves);
        EXPECT_EQ(offer.coinContinueItems, expected.items);
    }
}

TEST_F(StageEndTest, AClearIsBookedOnceHoweverOftenItIsTapped) {
    SetTargetCount(3);
    EnterStore({.stageNum = NormalStage});
    StartStage();
    PlayUntil(ModalIndex::PuzzleClear);
    // The coin reward is not a fixed number, so it is read once and compared with both the card
    // and the final balance.
    const int coins = Get<PuzzlePlayData>().reward()->coin;
    EXPECT_EQ(TextOf("CoinReward/Amount"), Engine::Format("×{0}", coins));
    EXPECT_EQ(TextOf("StoryPointReward/Amount"), "×10");
    Tap("PuzzleClearView/MaskButton");
    ClickAgain("PuzzleClearView/MaskButton");
    WaitForStore();

    // ElementsAre demands exactly these three records, so a second booking from the repeated click
    // would fail here.
    EXPECT_THAT(Updates(LogAction::PuzzleClear),
                ElementsAre(Update(LogDataId::StageNum, "151"), Update(LogDataId::StreakNum, "1"),
                            Update(LogDataId::CurrentStagePlayCount, "0")));
    EXPECT_EQ(player().totalCoin(), coins);
    EXPECT_EQ(player().storyPoint, 10);
    // Starting took one of the three hearts, and the clear gives it back.
    EXPECT_EQ(hearts(), 3);
    EXPECT_EQ(CountEvents("stage_150_complete"), 1);
    // The text says that no modal is running; the second click must not lead to it.
    EXPECT_FALSE(HasLogged("実行中のModalが存在しません"));
}

// The clear's fireworks go up until its dialog opens over them; the bursts in the air then end, grandma over the board
// stops cheering, and the stage beneath the dialog's shade stands still while it waits for a tap.
TEST_F(StageEndTest, TheClearsFireworksAndGrandmaRestOnceItsDialogCoversThem) {
    SetTargetCount(3);
    EnterStore({.stageNum = NormalStage});
    StartStage();
    // PlayUntil is not used because it would also wait for the dialog, and the fireworks have to
    // be counted during that wait.
    WaitUntil([this] { return CanMove(); }, "a move");
    while (CanMove()) {
        PlayHint(puzzle().hintDataList().at(0));
        WaitForTurnEnd();
    }
    std::size_t mostInTheAir = 0;
    WaitUntil(
        [&] {
            // The condition doubles as a sampler: it keeps the highest count seen while the dialog
            // is still on its way.
            mostInTheAir = std::max(mostInTheAir, FireworksInTheAir());
            return !state().modals.empty() && state().modals.back() == ModalIndex::PuzzleClear;
        },
        "the clear's dialog");
    EXPECT_GT(mostInTheAir, 0U);
    // Bursts already in the air are allowed to finish before the count must be zero.
    PassSeconds(3.5);
    EXPECT_EQ(FireworksInTheAir(), 0U);
    const std::vector<Engine::Affine> before = GrandmasPose();
    for (int second = 0; second < 4; ++second) {
        PassSeconds(1);
        EXPECT_EQ(GrandmasPose(), before) << second;
    }
}

TEST_F(StageEndTest, ChallengesPayStoryPointsOnlyUntilTheLastBoxIsPaidFor) {
    SetTargetCount(3);
    EnterChallenges();
    const TaskMasterData box = *Get<ITaskController>().GetChallengeGachaCount();
    // A clear pays 10 points, so this is the last stage needed to pay for the boxes. If a box took
    // 100 points and there were 5, it would be 1000 + 100 * 5 / 10 = 1050.
    player().stageNum = 1000 + box.storyPoint * box.gachaCount / 10;
    for (int win = 1; win <= 2; ++win) {
        player().streakNum = 0;
        StartStage();
        PlayUntil(ModalIndex::PuzzleClear);
        Tap("PuzzleClearView/MaskButton");
        WaitForStore();
        // The first win brings the total to 10. The second lies past the last box and adds
        // nothing, though it still counts as a consecutive win.
        EXPECT_EQ(player().storyPoint, 10);
        EXPECT_EQ(player().consecutiveWins, win);
    }
}

// A video gives 2 moves and is not offered again on the next loss. It leaves the coin price at
// 900, which uses up the whole balance; buying that continue raises the next price to 1900.
TEST_F(StageEndTest, EachContinueChangesTheNextOffer) {
    LoseWith(900);
    Tap("PlayAdButton");
    Tap("AdCloseButton");
    WaitForBoard();
    EXPECT_EQ(puzzle().turnCount, 2);

    PlayUntil(ModalIndex::PuzzleFailed);
    EXPECT_FALSE(IsShown("VideoOffer"));
    Tap("UseCoinButton");
    WaitForBoard();
    EXPECT_EQ(puzzle().turnCount, 5);
    EXPECT_EQ(player().totalCoin(), 0);

    PlayUntil(ModalIndex::PuzzleFailed);
    EXPECT_EQ(TextOf("UseCoinButton/Price"), "1900");
    EXPECT_TRUE(IsShown("ItemJoiner"));
}

TEST_F(StageEndTest, AResumedStageThatIsLostOffersTheMovesThatAContinueGives) {
    LatePictures late;
    // A counter's figures that are not see-through.
    const auto shownMoves = [this](const std::string& counter) {
        std::vector<std::string> shown;
        for (const char* figure : {"/Base", "/Extra", "/Total"})
            if (NodeNamed(counter + figure).pose().opacity > 0) shown.push_back(TextOf(counter + figure));
        return shown;
    };
    const struct {
        int plays;
        std::string coinMoves, adMoves;
        // Starting the stage adds one play, so the offers are made for 1 and 6 plays.
        int movesGiven;
    } cases[] = {{0, "+5", "+2", 5}, {5, "+10", "+3", 10}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.plays);
        EnterStore({.stageNum = NormalStage, .coins = 900, .edit = [&](SaveData& save) {
                        save.playerData.playCountForCurrentStage = expected.plays;
                    }});
        LoadAds();
        StartStage();
        // Restarting earlier would leave no suspended stage to resume.
        WaitUntil([&] { return Get<Puzzle::IPuzzleSaveDataManager>().Exists(); }, "the stage to be suspended");
        Restart();
        LoadAds();
        WaitForBoard();
        // Put in place once the board is up, so that the pictures of the failed dialog are the
        // ones that come late.
        world().Provide<Engine::IPictures>(late);
        PlayUntil(ModalIndex::PuzzleFailed);
        PassSeconds(3);
        EXPECT_THAT(shownMoves("CoinMoves"), ElementsAre(expected.coinMoves));
        EXPECT_THAT(shownMoves("AdMoves"), ElementsAre(expected.adMoves));

        Tap("UseCoinButton");
        WaitForBoard();
        EXPECT_EQ(puzzle().turnCount, expected.movesGiven);
    }
}

// 899 is one coin short of the price, so the button leads to the shop, and closing that returns to
// the offer.
TEST_F(StageEndTest, AnOfferThatCannotBeTakenSpendsNothing) {
    LoseWith(899);
    Tap("UseCoinButton");
    WaitFor(ModalIndex::Shop);
    Tap("ShopView/CloseButton");
    WaitFor(ModalIndex::PuzzleFailed);

    Do("offline\n tap PlayAdButton");
    WaitFor(ModalIndex::Offline);
    Tap("OfflineView/CloseButton");

    // The button now believes in a coin that is not there.
    Get<IPlayerDataController>().AddFreeCoin(1);
    // AddFreeCoin raised the balance to 900. Writing the field directly takes the coin away again
    // without going through the controller.
    player().freeCoin = 899;
    Tap("UseCoinButton");
    PassSeconds(1);
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::PuzzleFailed));
    EXPECT_EQ(player().totalCoin(), 899);
    EXPECT_EQ(player().continueCountByCoinForCurrentPuzzlePlay, 0);
    EXPECT_THAT(Updates(LogAction::PuzzleFailed), IsEmpty());
}

TEST_F(StageEndTest, ABarrierSavesAllButOneLevelHoweverOftenGiveUpIsPressed) {
    LoseWith(0);
    Do("tap ViewPuzzleButton\n tap ViewPuzzleMaskButton");
    // Set while the dialog is already open, so the pages that follow have to work from the current
    // values.
    player().streakNum = 5;
    player().enableBarrier = true;
    // Back returns from the streak warning to the heart warning, which then has to be confirmed
    // again.
    Do("tap GiveUpButtonContinue\n tap GiveUpButtonLostStamina\n back\n tap GiveUpButtonLostStamina");
    Tap("GiveUpButtonLostStreak");
    ClickAgain("GiveUpButtonLostStreak");
    WaitForStore();

    // A streak of 5 ends as 2, not 0, and the barrier is used up by it.
    EXPECT_EQ(player().streakNum, 2);
    EXPECT_FALSE(player().enableBarrier);
    // The recovery start is a time that varies from run to run, so only its key is compared.
    EXPECT_THAT(Updates(LogAction::PuzzleFailed),
                ElementsAre(Update(LogDataId::StreakNum, "2"), Update(LogDataId::Stamina, "2"),
                            Key(LogDataId::StaminRecoverStartTime), Update(LogDataId::ConsecutiveWins, "0")));
    EXPECT_EQ(CountEvents("level_end"), 1);
}

// The same button is tried with three stakes: a heart, then a streak under unlimited hearts, then
// neither. With nothing to lose it leaves without a warning and logs no progress change, yet the
// end of the level is still reported.
TEST_F(StageEndTest, QuittingWarnsOfExactlyWhatIsAtStake) {
    EnterStore({.stageNum = NormalStage});
    StartStage();
    Back();
    Tap("SuspendButton");
    Wait("GiveUpButtonLostStamina");
    Back();
    WaitFor(ModalIndex::GameOption);

    Get<IStaminaController>().AddInfiniteStaminaTime(1h);
    player().streakNum = 2;
    Tap("SuspendButton");
    Wait("GiveUpButtonLostStreak");
    Tap("PuzzleFailedView/CloseButton");

    player().streakNum = 0;
    Tap("SuspendButton");
    WaitForStore();
    EXPECT_THAT(Updates(LogAction::PuzzleFailed), IsEmpty());
    EXPECT_EQ(CountEvents("level_end"), 1);
}

TEST_F(StageEndTest, TheOptionsStoreTheirSwitchesAndHideTheDebugMenu) {
    EnterStore({.stageNum = NormalStage});
    StartStage();
    Do("back\n tap BgmToggle\n tap VibrationToggle");
    // The three switches, the way back to the stage and the way out of it: nothing else.
    EXPECT_THAT(state().touchable, testing::UnorderedElementsAre("CloseButton", "MaskButton", "SuspendButton",
                                                                 "BgmToggle", "SeToggle", "VibrationToggle"));
    Tap("GameOptionView/CloseButton");
    WaitForBoard();
    const auto& preferences = Get<Engine::IPreferences>();
    // Each of the two switches was tapped once, so both started out on.
    EXPECT_EQ(preferences.GetString("BGM"), "False");
    EXPECT_EQ(preferences.GetString("Vibration"), "False");
    EXPECT_EQ(preferences.GetString("SE"), "");
}

// The first Finish does not leave: the player can still continue. After the dialog is opened anew,
// a single Finish leads to the store, and leaving this way is not logged as a failure.
TEST_F(StageEndTest, TheSuspendDialogLeavesOnTheSecondFinish) {
    EnterStore({.stageNum = NormalStage});
    StartStage();
    Open(ModalIndex::PuzzleSuspend);
    Do("tap FinishButton\n tap ContinueButton");
    WaitForBoard();
    Open(ModalIndex::PuzzleSuspend);
    Tap("FinishButton");
    WaitForStore();
    EXPECT_THAT(Updates(LogAction::PuzzleFailed), IsEmpty());
}

} // namespace
} // namespace Orlep
