/*
 * Plays small boards to check how a turn and a stage end: moves and coins at the start, failing,
 * clearing, continuing, late pieces from a generator and boards without a move. Boards are written
 * as text rows, the last row being y = 0. Some tests drive whole stages through the runner, others
 * call the controller on a board from Build, and both read the outcome from the shared data.
 */
#include "tests/game/Puzzle/PuzzleTest.h"

namespace Orlep::Puzzle {

namespace {

using TurnTest = PuzzleTest;

TEST_F(TurnTest, TheDifficultySetsTheCoinsAndWhatAChallengeCosts) {
    using enum DifficultyLevel;
    // A plain start gives 15 moves at each level, a challenge 50 coins at each level. Hard has 50
    // coins either way, so only the moves, 15 against 13, tell its two starts apart.
    for (const auto& [level, coins, challengeMoves] :
         {std::tuple(Bonus, 0, 15), {Normal, 10, 12}, {Hard, 50, 13}, {SuperHard, 100, 14}}) {
        StageData stage = StageFromText(Filled("?"));
        stage.UpdateDifficultyLevel(level);
        runner.Start(stage);
        EXPECT_EQ(std::pair(data.coinCount, data.turnCount), std::pair(coins, 15));
        runner.Start(stage, {}, true);
        EXPECT_EQ(std::pair(data.coinCount, data.turnCount), std::pair(50, challengeMoves));
    }
}

TEST_F(TurnTest, TheLastMoveFailsOrClearsAndAContinueResumesPlay) {
    // The rocket at {0, 0} runs along its row into the only Stone. Two are wanted, so the single
    // move fails the stage; the second start wants one and clears.
    StageData stage = StageFromText({"1 2 3 4", "3 4 1 2", "RocketH 1 2 Stone"}, {{Stone, 2}});
    stage.UpdateTurn(1);
    runner.Start(stage);
    runner.Play({{0, 0}});
    EXPECT_EQ(runner.state(), StageState::Failed);
    runner.Continue({5, {SupportItemId::Rainbow}});
    EXPECT_EQ(runner.state(), StageState::Playing);
    EXPECT_EQ(data.turnCount, 5);
    EXPECT_EQ(data.pieceList.CountOf(Rainbow), 1);

    stage.UpdateTarget(0, {Stone, 1});
    runner.Start(stage);
    runner.Play({{0, 0}});
    EXPECT_EQ(runner.state(), StageState::Cleared);
}

TEST_F(TurnTest, AGeneratorsPiecesCanStillClearTheStageAfterTheLastMove) {
    // No Piece06 is on the board at the start, so the three wanted can only come from the
    // generator, once the move is spent.
    StageData stage = StageFromText({"1 2 3 # Generator/6", "# # # # RocketV"}, {{Piece06, 3}});
    stage.UpdateTurn(1);
    runner.Start(stage);
    runner.Play({{4, 0}});
    EXPECT_EQ(runner.state(), StageState::Cleared);
}

TEST_F(TurnTest, ABonusStageClearsWhenItsMovesAreSpent) {
    StageData stage = StageFromText(Filled("?"), {});
    stage.UpdateDifficultyLevel(DifficultyLevel::Bonus);
    runner.Start(stage);
    while (runner.state() == StageState::Playing) runner.Play(runner.LegalMoves().front());
    EXPECT_EQ(runner.state(), StageState::Cleared);
    EXPECT_EQ(data.turnCount, 0);
}

TEST_F(TurnTest, TheClearMakesAnItemOfEachMoveLeft) {
    Build(Filled("?"));
    data.turnCount = 4;
    EXPECT_EQ(controller.GenerateClearItem().size(), 4u);
    Build({"1 2 3+Ice"});
    EXPECT_EQ(controller.GenerateClearItem().size(), 2u);
}

TEST_F(TurnTest, ABoardThatNoShuffleHelpsGetsAnItemIfThereIsRoom) {
    runner.Start(StageFromText({"1 2"}));
    EXPECT_EQ(runner.state(), StageState::Playing);
    EXPECT_EQ(data.bonusItemData.itemPieceList.size(), 1u);

    // The iced piece and the Stone leave no room for an item, so the stage is stuck until the
    // hammer is used on the iced cell, where the Bomb then lies.
    runner.Start(StageFromText({"1+Ice Stone"}), std::array{SupportItemId::Bomb});
    EXPECT_EQ(runner.state(), StageState::Stuck);
    runner.UseSupportItem(Hammer, {0, 0});
    EXPECT_EQ(Board(), TextRows{"Bomb Stone"});
}

TEST_F(TurnTest, AMissileWithNothingToAimAtDoesNotKeepTheTurnOpen) {
    runner.Start(StageFromText({"# #", "Missile Post"}));
    EXPECT_TRUE(runner.Play({{0, 0}}));
    EXPECT_FALSE(controller.CheckPending());
}

TEST_F(TurnTest, ANewStageForgetsTheMoveAndTheChoiceOfTheLast) {
    Build({"1 2"});
    // The swap is not resolved and the choice not ended. Carried over, the swap would cost the
    // next stage a move when 1 1 1 resolves, and the choice would keep selecting off.
    controller.Swap({controller.GetPiece({0, 0}, PieceLayer::Piece), Right, {0, 0}});
    controller.PrepareSelectSupportItem();
    Build({"1 1 1"});
    EXPECT_TRUE(controller.Resolve());
    EXPECT_EQ(data.turnCount, 15);
    EXPECT_TRUE(controller.CheckEnableSelect());
}

} // namespace

} // namespace Orlep::Puzzle
