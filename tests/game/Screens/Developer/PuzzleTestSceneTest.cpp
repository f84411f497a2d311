/*
 * Runs the scene that opens straight into a built-in stage, and checks that playing there cannot
 * touch the player's own save or lead out of the puzzle. The fixture has to stop a running game
 * before it picks the scene. The last test builds the same stage data without any scene.
 */
#include "engine/Services/IFileSystem.h"
#include "game/Puzzle/Rules/HeadlessPuzzle.h"
#include "game/Screens/Developer/TestPlay/PuzzleTestStageData.h"
#include "tests/support/BoardTest.h"

#include <gmock/gmock.h>

namespace Orlep::Puzzle {
namespace {

using enum PieceType;

class PuzzleTestSceneTest : public BoardTest {
protected:
    void StartScene() {
        Stop();
        options().scene = "PuzzleTest";
        WaitFor(MenuIndex::Puzzle);
        WaitForTurnEnd();
    }

    // Keeps paths that contain "ave", which fits both Save and save, and maps each to its whole
    // content. Comparing two such maps shows a file that was added, removed or changed.
    std::map<std::string, std::string> PlayerFiles() {
        std::map<std::string, std::string> contents;
        const Engine::IFileSystem& files = Get<Engine::IFileSystem>();
        for (const std::string& path : files.List(dataFolder(), ""))
            if (path.find("ave") != std::string::npos) contents[path] = files.Read(path);
        return contents;
    }
};

TEST_F(PuzzleTestSceneTest, PlaysTheBuiltInStageWithAFreeContinueAndLeavesThePlayerAlone) {
    // Leaves the player with a puzzle under way, so there is a save that the test scene could
    // spoil.
    OpenStage(*PuzzleTestStageData::testData001Grass());
    StartScene();
    const auto before = PlayerFiles();
    // Two empty maps would be equal too, and the comparison at the end would prove nothing.
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(puzzle().turnCount, 50);
    EXPECT_THAT(puzzle().stageTargetList, testing::ElementsAre(StageTarget{Piece01, 50}, StageTarget{Post, 20},
                                                               StageTarget{Kite, 4}, StageTarget{Daruma, 4}));

    // The next move is the last one, so the failure dialog follows it. The continue then takes the
    // count from 0 to 10.
    puzzle().turnCount = 1;
    PlayHint(puzzle().hintDataList().front());
    WaitFor(ModalIndex::PuzzleFailed);
    // The added rocket may point either way, so both kinds are summed.
    const auto rockets = [this] { return puzzle().pieceList.CountOf(RocketV) + puzzle().pieceList.CountOf(RocketH); };
    const int rocketsBefore = rockets();
    const int bombsBefore = puzzle().pieceList.CountOf(Bomb);
    Tap("UseCoinButton");
    WaitUntil([this] { return CanMove(); });
    EXPECT_EQ(puzzle().turnCount, 10);
    EXPECT_EQ(rockets(), rocketsBefore + 1);
    EXPECT_EQ(puzzle().pieceList.CountOf(Bomb), bombsBefore + 1);

    Restart();
    EXPECT_TRUE(PlayerFiles() == before);
}

TEST_F(PuzzleTestSceneTest, NoDialogLeavesThePuzzle) {
    StartScene();
    Back();
    Tap("SuspendButton");
    WaitFor(ModalIndex::PuzzleFailed);
    Do("tap GiveUpButtonLostStamina\ntap GiveUpButtonLostStreak");
    WaitFor(MenuIndex::Puzzle);
    EXPECT_TRUE(HasLogged("Mockなので遷移しません"));

    Open(ModalIndex::PuzzleSuspend);
    Do("tap FinishButton\nframes 30\ntap FinishButton");
    WaitFor(MenuIndex::Puzzle);
}

// The test play's clear dialog leaves the stage where it stands: once it closes, the clear's fireworks go up again and
// grandma moves, as they did before it covered them.
TEST_F(PuzzleTestSceneTest, TheClearsShowGoesOnOnceItsDialogClosesOverTheStage) {
    StartScene();
    // Nothing is left to collect, so whatever the next move matches clears the stage.
    for (StageTarget& target : puzzle().stageTargetList) target.count = 0;
    PlayHint(puzzle().hintDataList().front());
    WaitFor(ModalIndex::PuzzleClear);
    PassSeconds(3.5);
    ASSERT_EQ(FireworksInTheAir(), 0U);
    Tap("MaskButton");
    WaitUntil([this] { return state().modals.empty(); }, "the clear's dialog closed");
    const std::vector<Engine::Affine> before = GrandmasPose();
    // Fireworks come and go, so the highest count over 240 frames, or 4 seconds, is kept and not
    // the last one.
    std::size_t mostInTheAir = 0;
    bool hasMoved = false;
    for (int frame = 0; frame < 240; ++frame) {
        PassSeconds(1.0 / 60);
        mostInTheAir = std::max(mostInTheAir, FireworksInTheAir());
        hasMoved = hasMoved || GrandmasPose() != before;
    }
    EXPECT_GT(mostInTheAir, 0U);
    EXPECT_TRUE(hasMoved);
}

TEST(PuzzleTestStageData, BuildTheirBoardsWithoutChanging) {
    HeadlessPuzzle game(1);
    const StageData& grass = *PuzzleTestStageData::testData001Grass();
    game.controller().Create(grass);
    // Counted after Create has filled the game's board: the stage still has its Random cells, so
    // the pieces went into a copy.
    EXPECT_EQ(grass.pieceData().CountOf(PieceType::Random), 94);
    EXPECT_EQ(game.data().pieceList.CountOf(Grass, PieceLayer::Hide), 98);
    EXPECT_EQ(game.data().pieceList.CountOf(TreasureChild, PieceLayer::Treasure), 7);

    game.controller().Create(*PuzzleTestStageData::testData002Alpha());
    EXPECT_EQ(game.data().pieceList.CountOf(Empty), 4);
    EXPECT_EQ(game.data().pieceList.PieceAt({0, 9}).hp(), 3);
}

} // namespace

} // namespace Orlep::Puzzle
