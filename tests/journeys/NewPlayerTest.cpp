/*
 * Plays a new player's first stages by touch alone, and lets random input loose at three points of
 * the game. The walk between stages knows no fixed route: it looks at the screen, taps the first
 * known button that can be touched, and looks again a second later.
 */
#include "game/Data/ITutorialManager.h"
#include "game/Player/IPlayerDataController.h"
#include "tests/support/StoreTest.h"
#include "tests/support/TitleSteps.h"

namespace Orlep {
namespace {

/// A player who goes from stage to stage by touch alone, and gets past whatever comes between.
class Journey : public StoreTest {
protected:
    // The order of the list is the priority, and only one button is tapped per call. Returns false
    // when none can be touched.
    bool TapFirstOf(std::initializer_list<const char*> buttons) {
        const auto* button = std::ranges::find_if(buttons, [this](const char* name) { return CanTouch(name); });
        if (button != buttons.end()) Tap(*button);
        return button != buttons.end();
    }

    void WalkToNextStage() {
        constexpr int MostSteps = 100;
        // The step limit turns a screen that no listed button can leave into a failure that prints
        // the state. ASSERT_LT leaves only this method, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        for (int step = 0; state().menu != MenuIndex::Puzzle || !state().modals.empty(); ++step) {
            ASSERT_LT(step, MostSteps) << testing::PrintToString(state());
            // A dialog over the board does not hold up the walk, unless it is the clear view of
            // the stage just played.
            if (state().menu == MenuIndex::Puzzle && !IsShown("PuzzleClearView")) return;
            TapFirstOf({"AdCloseButton", "TutorialButton", "PlayButton", "SkipButton", "NextButton", "RightButton",
                        "CloseButton", "PuzzleClearView/MaskButton", "PuzzleButton", "MaskButton"});
            PassSeconds(1);
        }
    }

    void ClearStagesUpTo(int last) {
        // The stage number is read afresh each round. With 20 as the last stage the loop ends at
        // 21, the stage expected after the restart.
        while (Get<IPlayerDataController>().playerData().stageNum <= last) {
            SCOPED_TRACE(testing::PrintToString(state().stage));
            ASSERT_NO_FATAL_FAILURE(WalkToNextStage());
            ASSERT_TRUE(Play());
            Tap("PuzzleClearView/MaskButton");
            WaitUntil([this] { return state().menu == MenuIndex::CandyStore; }, "the store");
        }
    }
};

TEST_F(Journey, ANewPlayerIsTaughtThroughTheFirstStagesAndFindsThemClearedAfterARestart) {
    TitleSteps::ReachTitle(*this);
    TitleSteps::WalkIntoGame(*this);
    ASSERT_NO_FATAL_FAILURE(ClearStagesUpTo(20));
    EXPECT_EQ(Get<IPlayerDataController>().playerData().bonusNum, 2);
    const auto taught = Get<ITutorialManager>().completedTutorialTypeList();
    EXPECT_FALSE(taught.empty());

    TitleSteps::RestartHealthy(*this);
    TitleSteps::WalkIntoGame(*this);
    WaitUntil([this] { return state().menu == MenuIndex::CandyStore; }, "the store");
    EXPECT_EQ(state().stage, 21);
    EXPECT_EQ(Get<ITutorialManager>().completedTutorialTypeList(), taught);
}

TEST_F(Journey, AMonkeyBreaksNothingEarlyOrLateInTheGame) {
    for (const int stage : {3, 420, 1001}) {
        SCOPED_TRACE(stage);
        EnterStore({.stageNum = stage, .coins = 3000, .storyPoints = 200});
        Monkey(200);
    }
}

} // namespace
} // namespace Orlep
