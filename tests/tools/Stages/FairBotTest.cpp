/*
 * Checks on tiny hand-written boards which move the bot chooses, and with seeded trials that the
 * move limit cuts a game short without changing how it unfolds.
 */
#include "tools/Bot/FairBot.h"

#include "game/Puzzle/Rules/HeadlessPuzzle.h"
#include "tests/support/TextBoard.h"
#include "tools/Stages/Trial.h"

#include <gmock/gmock.h>

namespace Orlep::Puzzle {
namespace {

using enum PieceType;

std::optional<Move> FirstMove(const TextRows& rows, PieceType target) {
    HeadlessPuzzle game(1);
    game.runner().Start(StageFromText(rows, {{target, 1}}));
    return Bot::ChooseMove(game.data());
}

TEST(FairBot, GoesForWhatTheStageAsksFor) {
    const TextRows rows = {"1 1 3 1 # 2 2 4 2"};
    // Columns count from zero: the 1 in column 3 changes places with the 3 beside it and makes
    // three in a row.
    EXPECT_EQ(FirstMove(rows, Piece01), (Move{{3, 0}, BoardStep::Left}));
    EXPECT_EQ(FirstMove(rows, Piece02), (Move{{8, 0}, BoardStep::Left}));
}

TEST(FairBot, DragsAnItemToWhereItHitsTheTarget) {
    EXPECT_EQ(FirstMove({"RocketV 1", "2 3", "4 Stone"}, Stone), (Move{{0, 2}, BoardStep::Right}));
}

TEST(FairBot, OneSeedGivesOneGameWhateverTheNumberOfMoves) {
    const StageData stage = StageFromText(TextRows(7, "? ? ? ? ? ? ?"), {{Piece01, 25}});
    const Stages::Trial generous = Stages::RunTrial(stage, 45, 1, 3);
    ASSERT_EQ(generous.wins(), 1);

    // The win's own length becomes the limit: that many moves must win again, one fewer must not.
    const int needed = generous.movesToWin.front();
    EXPECT_EQ(Stages::RunTrial(stage, needed, 1, 3).wins(), 1);
    EXPECT_EQ(Stages::RunTrial(stage, needed - 1, 1, 3).wins(), 0);
}

} // namespace
} // namespace Orlep::Puzzle
