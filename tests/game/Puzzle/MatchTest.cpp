/*
 * Checks, on small boards written as text, which groups of equal pieces match, what item each
 * shape leaves behind, which swaps are refused and how hints are ranked. Drag makes a swap and
 * resolves one pass, while boards that already hold a match go straight to Resolve. No test here
 * lets the pieces fall, so the expected boards still show the gaps as dots.
 */
#include "tests/game/Puzzle/PuzzleTest.h"

namespace Orlep::Puzzle {

namespace {

using MatchTest = PuzzleTest;

// Cells are (x, y) with y counted up from the bottom row. In the second case (1, 2) is the 1
// beside the 2: dragged left it completes a column of four, and RocketH appears at (0, 2). The
// first case is a plain run of three and leaves no item.
TEST_F(MatchTest, EachShapeMakesItsItemWhereTheDraggedPieceLanded) {
    struct Case {
        TextRows before;
        PiecePosition cell;
        PiecePosition step;
        TextRows after;
    };
    const Case cases[] = {
        {{"1 1 2 1"}, {3, 0}, Left, {". . . 2"}},
        {{"1 .", "2 1", "1 .", "1 ."}, {1, 2}, Left, {". .", "RocketH 2", ". .", ". ."}},
        {{". 1 . .", "1 2 1 1"}, {1, 1}, Down, {". 2 . .", ". RocketV . ."}},
        {{"1 1 .", "1 2 1"}, {2, 0}, Left, {". . .", ". Missile 2"}},
        {{". 1 . .", ". 1 . .", "1 2 1 1", ". 1 . ."}, {0, 1}, Right, {". . . .", ". . . .", "2 Bomb . .", ". . . ."}},
        {{". 1 . .", ". 1 . .", "1 2 1 1"}, {0, 0}, Right, {". . . .", ". . . .", "2 Bomb . ."}},
        {{". . 1 . .", "1 1 2 1 1"}, {2, 1}, Down, {". . 2 . .", ". . Rainbow . ."}},
    };
    for (const auto& [before, cell, step, after] : cases) {
        Build(before);
        EXPECT_TRUE(Drag(cell, step));
        EXPECT_EQ(Board(), after);
        EXPECT_EQ(data.turnCount, 14);
    }
}

TEST_F(MatchTest, APlusOfFiveMakesNoItem) {
    Build({". 1 .", "1 1 1", ". 1 ."});
    EXPECT_TRUE(controller.Resolve());
    EXPECT_EQ(Board(), Filled(".", 3, 3));
}

TEST_F(MatchTest, ARegionGetsOneItemWithThePiecesThatWentIntoIt) {
    Build({"1 1 1 1 1 1 1", "1 1 . . . . ."});
    controller.Resolve();
    ASSERT_EQ(data.generateItemDataList.size(), 1u);
    EXPECT_EQ(data.generateItemDataList[0].generateItemPiece->pieceType(), Rainbow);
    EXPECT_EQ(data.generateItemDataList[0].eraseStandardPieceList.size(), 9u);
    EXPECT_EQ(Remaining(Piece01), 990);
}

TEST_F(MatchTest, AUselessSwapSlidesBackForFree) {
    Build({"1 2 3"});
    EXPECT_FALSE(Drag({0, 0}, Right));
    EXPECT_EQ(Board(), TextRows{"1 2 3"});
    EXPECT_TRUE(data.swapData.reverse);
    // The stored step is the way back, so a drag to the right leaves Left here.
    EXPECT_EQ(data.swapData.swapVec, Left);
    EXPECT_FALSE(Tap({0, 0}));
    EXPECT_EQ(data.turnCount, 15);
}

TEST_F(MatchTest, CoveredFixedAndMissingCellsRefuseASwap) {
    for (const std::string other : {"2+Ice", "2+Rope", "2+Wall", "2+Curtain/1@A", "#", "Stone", "Bubble"}) {
        Build({"Bomb " + other});
        EXPECT_FALSE(Drag({0, 0}, Right)) << other;
        // This step leads off the left edge of the board.
        EXPECT_FALSE(Drag({0, 0}, Left));
    }
}

TEST_F(MatchTest, AMatchWaitsForEveryPieceOfItsRegionToLand) {
    Build({"1 . .", "1 1 1"});
    // The piece at (0, 1) is outside the bottom run of three but touches it, so it counts as part
    // of the region and holds the match back.
    At({0, 1}).SetMoving(true);
    EXPECT_FALSE(controller.Resolve());
    EXPECT_TRUE(controller.FallEnd(At({0, 1})));
    EXPECT_TRUE(controller.Resolve());
}

TEST_F(MatchTest, HintsComeBestFirstAndLeaveTheBoardAlone) {
    const TextRows rows = {"Bomb RocketH Missile+Ice Stone", "2 3 1 4", "1 1 2 1"};
    Build(rows);
    controller.Hint();
    std::vector<HintPriority> priorities;
    for (const HintData& hint : data.hintDataList()) priorities.push_back(hint.priority);
    EXPECT_THAT(priorities, testing::ElementsAre(HintPriority::CombineRocketBomb, HintPriority::CombineRocketBomb,
                                                 HintPriority::Bomb, HintPriority::RocketH, HintPriority::RocketV,
                                                 HintPriority::Match));
    // Moving the 1 at (2, 1) down turns the bottom row into 1 1 1 1, hence four pieces and a
    // RocketV.
    EXPECT_EQ(Move::Of(data.hintDataList()[4]), (Move{{2, 1}, Down}));
    EXPECT_EQ(data.hintDataList()[4].matchPieceList.size(), 4u);
    EXPECT_EQ(Board(), rows);
}

} // namespace

} // namespace Orlep::Puzzle
