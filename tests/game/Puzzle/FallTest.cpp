/*
 * Checks falling, sliding and refilling, and what the view is told about them. Boards are texts
 * with the top row first, while cells count up from {0, 0} at the bottom left, so the last string
 * is y = 0. Fall moves the pieces in the data at once, and the paths, delays and pauses it leaves
 * let the view catch up. FallEnd and MoveAboveEnd return true when the last moving piece has
 * arrived.
 */
#include "tests/game/Puzzle/PuzzleTest.h"

namespace Orlep::Puzzle {

namespace {

using testing::ElementsAre;

class FallTest : public PuzzleTest {
protected:
    /// Whatever a column's top spawns shows as 6.
    void BuildWithSixes(const TextRows& rows, std::vector<StageTarget> targets = {}) {
        Build(rows, std::move(targets));
        data.generatePieceList = {Piece06};
    }

    const std::vector<PiecePosition>& PathAt(PiecePosition cell) { return At(cell).fallInfo.path; }
};

TEST_F(FallTest, OnePassDropsSlidesAndRefills) {
    // Ice falls with its piece, while a rope or curtain holds it and a wall stays behind. An empty
    // cell under a stone is filled by a slide from the side. A cell that its own column or spawner
    // can fill takes nothing from the neighbouring column.
    const std::pair<TextRows, TextRows> cases[] = {
        {{"1", "2+Ice", ".", "."}, {"6", "6", "1", "2+Ice"}},
        {{"1+Rope", "."}, {"1+Rope", "."}},
        {{"1+Curtain/1@A", "."}, {"1+Curtain/1", "."}},
        {{"1+Wall", "."}, {"6+Wall", "1"}},
        {{"1", "#", "."}, {"1", "#", "."}},
        {{"1+v", "#", "#", "."}, {"6", "#", "#", "1"}},
        {{"#", ">Pot", "."}, {"#", "Pot", "Pot"}},
        {{"Stone 1", ". 2"}, {"Stone 6", "1 2"}},
        {{"Stone 1 Stone", ". 2 ."}, {"Stone 6 Stone", "1 2 ."}},
        {{". 1", ". 2"}, {"6 1", "6 2"}},
        {{"Stone 1", ">Pot 2"}, {"Stone 1", "Pot 2"}},
    };
    for (const auto& [before, after] : cases) {
        BuildWithSixes(before);
        controller.Fall();
        EXPECT_EQ(Board(), after);
    }
}

TEST_F(FallTest, SpawnedPiecesLeaveOneByOneWithTheirPaths) {
    BuildWithSixes({".", "."});
    EXPECT_TRUE(controller.Fall());
    EXPECT_THAT(PathAt({0, 0}), ElementsAre(PiecePosition{0, 2}, PiecePosition{0, 1}, PiecePosition{0, 0}));
    EXPECT_EQ(At({0, 1}).fallInfo.delay(), 2);
    EXPECT_FALSE(At({0, 0}).pauseFall);

    controller.ResetPauseFall({0, 2}, {0, 1});
    EXPECT_TRUE(At({0, 1}).pauseFall);
    // Moves the first piece out of {0, 1} on screen, which is what the second one waits for.
    At({0, 0}).nowViewPosition = {0, 0};
    controller.ResetPauseFall({0, 2}, {0, 1});
    EXPECT_FALSE(At({0, 1}).pauseFall);

    EXPECT_FALSE(controller.FallEnd(At({0, 0})));
    EXPECT_TRUE(controller.FallEnd(At({0, 1})));
}

TEST_F(FallTest, QueuedKindsComeFirstAndATargetSpawnsOnlyWhileMoreIsNeeded) {
    BuildWithSixes({">Egg", ".", ".", "."}, {{Egg, 2}});
    data.reserveGeneratePieceList = {Bomb};
    controller.Fall();
    // Cells fill from the bottom: the queued bomb, then eggs until the target's two are on the
    // board, then the ordinary list.
    EXPECT_EQ(Board(), (TextRows{"6", "Egg:4", "Egg:4", "Bomb"}));
}

TEST_F(FallTest, ThePatternWeighsTheSpawnList) {
    const auto potsOf = [this](GeneratePattern pattern) {
        Build(Filled(">Pot,?"), {{Pot, 999}});
        for (const PiecePosition cell : data.pieceList.cells()) data.pieceList.Get(cell).SetGeneratePattern(pattern);
        controller.Fall();
        return data.pieceList.CountOf(Pot);
    };
    // The board has 99 cells, and at random about one spawn in six is a pot, 16 in whole numbers.
    EXPECT_NEAR(potsOf(GeneratePattern::Random), 99 / 6, 12);
    EXPECT_NEAR(potsOf(GeneratePattern::Half), 99 / 2, 15);
    EXPECT_EQ(potsOf(GeneratePattern::Target), 99);
}

TEST_F(FallTest, AMoveThatWouldMatchOneColourForEverEndsWithAllSix) {
    // Each refill of the top row makes three of a kind again.
    StageData stage = StageFromText({"2 3 2 3", "3 2 3 2", "2 3 2 3", "3 3 2 3"});
    stage.UpdateGenerateList({Piece01});
    runner.Start(stage);
    ASSERT_TRUE(runner.Play({{2, 0}, Right}));
    EXPECT_EQ(runner.state(), StageState::Playing);
    // The board has 16 cells, so more than ten boards' worth of pieces has spawned. The colours 4
    // to 6 are in neither the stage nor its spawn list.
    EXPECT_GT(data.moveSpawnCount, 10 * 16);
    EXPECT_THAT(Engine::Join(Board(), " "), testing::ContainsRegex("[456]"));

    // The next move, an item's too, starts the count again.
    data.moveSpawnCount = 1000;
    ASSERT_TRUE(runner.UseSupportItem(Hammer, {0, 0}));
    EXPECT_LT(data.moveSpawnCount, 1000);
}

TEST_F(FallTest, AKiteRisesOnceInAMoveButNotInOneInWhichItFalls) {
    BuildWithSixes({"1 1", "2 Kite", "Kite .", "3 3"});
    controller.Resolve();
    controller.Fall();
    // The left kite changes places with the 2 above it, while the right one drops a cell and does
    // not rise.
    EXPECT_EQ(Board(), (TextRows{"1 6", "Kite 1", "2 Kite", "3 3"}));
    EXPECT_FALSE(controller.MoveAboveEnd(At({0, 2})));
    EXPECT_TRUE(controller.MoveAboveEnd(At({0, 1})));
    controller.Fall();
    EXPECT_EQ(At({0, 2}).pieceType(), Kite);
}

TEST_F(FallTest, FallingPiecesQueueBehindOneThatASweepHasCaught) {
    BuildWithSixes({"3", "2", ".", "1", ".", "."});
    controller.Fall();
    controller.AddReserveRainbow(At({0, 0}));
    // The caught piece is still seen at {0, 2}, where its fall began, so the others stop in the
    // cells above that.
    EXPECT_EQ(At({0, 1}).rainbowPausePosition, (PiecePosition{0, 3}));
    EXPECT_EQ(At({0, 2}).rainbowPausePosition, (PiecePosition{0, 4}));
}

TEST_F(FallTest, NothingSlidesUnderAPieceThatWaitsForASweep) {
    BuildWithSixes({"1 2", ". 3"});
    controller.AddReserveRainbow(At({0, 1}));
    // The 1 stays over its empty cell, and the 2 does not slide in as it would beneath a stone.
    EXPECT_FALSE(controller.Fall());
}

} // namespace

} // namespace Orlep::Puzzle
