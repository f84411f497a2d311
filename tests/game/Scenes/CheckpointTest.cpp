#include "engine/Services/IApplication.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "tests/support/BoardTest.h"

#include <filesystem>
#include <optional>

namespace Orlep {
namespace {

constexpr int StageNum = 3;

/// A stage of the real game, entered from the store by the start dialog, which takes a heart.
class CheckpointTest : public Puzzle::BoardTest {
protected:
    /// A swap clears a goal of three.
    void EnterStage(int hammers, int goal = 3) {
        TapPlay(hammers, goal);
        WaitUntil([&] { return CanMove(); }, "the first move");
    }

    void TapPlay(int hammers, int goal, std::optional<int> killAtWrite = {}) {
        const auto stage = Puzzle::StageFromText({"1 2 1 5", "3 1 4 5", "2 4 3 6"}, {{PieceType::Piece01, goal}});
        Overlay("PuzzleStage/000003.json", Puzzle::WriteStage(stage, Puzzle::JsonStyle::Compact));
        EnterStore(
            {.stageNum = StageNum, .edit = [hammers](SaveData& save) { save.itemStockData.activeHammer = hammers; }});
        heartsBefore = SavedGame().staminaData.stamina;
        if (killAtWrite) faults().Set(Platform::Fault::FileKill, *killAtWrite);
        Do("tap PuzzleButton\n tap PlayButton");
    }

    int heartsBefore = 0;
};

TEST_F(CheckpointTest, AKillAfterATurnGivesBackNeitherTheHammerNorTheHeart) {
    EnterStage(2, 30);
    Tap("UseHammerButton");
    TapCell({1, 1});
    WaitForTurnEnd();
    Do("kill");
    WaitForPage(MenuIndex::Puzzle);
    EXPECT_EQ(SavedGame().itemStockData.activeHammer, 1);
    EXPECT_EQ(SavedGame().staminaData.stamina, heartsBefore - 1);
    EXPECT_EQ(state().hearts, heartsBefore - 1);
}

TEST_F(CheckpointTest, AKillOnceTheStageHasBegunKeepsItsHeartSpent) {
    TapPlay(0, 3);
    WaitUntil([&] { return HasFile("PuzzleSaveData.dat"); }, "the stage's first save");
    EXPECT_EQ(SavedGame().staminaData.stamina, heartsBefore - 1);
    Do("kill");
    WaitForPage(MenuIndex::Puzzle);
    EXPECT_EQ(state().hearts, heartsBefore - 1);
}

// The player's save comes first, so a kill between the two files costs the heart without the stage, never the reverse.
TEST_F(CheckpointTest, AKillAtAnyWriteOfTheStartLeavesNoStageUnpaidAndTakesNoMoreThanAHeart) {
    int kills = 0;
    for (bool isHit = true; isHit; kills += isHit) {
        SCOPED_TRACE(testing::Message() << "killed at write " << kills + 1);
        const int starts = startCount();
        TapPlay(0, 3, kills + 1);
        WaitUntil([&] { return startCount() > starts + 1 || CanMove(); }, "the first move or a kill");
        isHit = startCount() > starts + 1;
        faults().Clear();
        const int hearts = SavedGame().staminaData.stamina;
        if (HasFile("PuzzleSaveData.dat")) {
            EXPECT_EQ(hearts, heartsBefore - 1);
        } else {
            EXPECT_THAT(hearts, testing::AnyOf(heartsBefore, heartsBefore - 1));
        }
    }
    EXPECT_GE(kills, 2);
}

TEST_F(CheckpointTest, AClearedStageOutlivesASaveFileThatHasBecomeAFolder) {
    EnterStage(0);
    std::filesystem::remove(dataFolder() + "/SaveData.dat");
    std::filesystem::create_directory(dataFolder() + "/SaveData.dat");
    EXPECT_TRUE(Play());
    Do("kill");
    EXPECT_EQ(SavedGame().playerData.stageNum, StageNum + 1);
}

TEST_F(CheckpointTest, AFullDiskIsShownAtOnceAndTheRetryKeepsTheClearedStage) {
    EnterStage(0);
    faults().Set(Platform::Fault::DiskFull);
    EXPECT_TRUE(Play());
    WaitFor(ModalIndex::Confirm);
    EXPECT_THAT(TextOf("ConfirmQuestionView/Title"), testing::HasSubstr("Could not save"));
    faults().Clear();
    Tap("ConfirmQuestionView/YesButton");
    WaitUntil([&] { return SavedGame().playerData.stageNum == StageNum + 1; }, "the retried save");
    Do("kill");
    EXPECT_EQ(SavedGame().playerData.stageNum, StageNum + 1);
}

TEST_F(CheckpointTest, AQuitWhoseSaveFailsKeepsTheGameOpenOnceWithTheMessage) {
    EnterStore({});
    const int starts = startCount();
    faults().Set(Platform::Fault::DiskFull);
    Get<Engine::IApplication>().Quit();
    WaitFor(ModalIndex::Confirm);
    EXPECT_EQ(startCount(), starts);
    EXPECT_EQ(sceneName(), "Game");

    Get<Engine::IApplication>().Quit();
    Frames(1);
    EXPECT_EQ(startCount(), starts + 1);
}

} // namespace
} // namespace Orlep
