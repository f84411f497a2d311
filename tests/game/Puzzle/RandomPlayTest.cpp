/*
 * Plays seeded random games on random stages and checks the board after each action, so that a
 * failure can be repeated from its seed alone. PlayOneGame draws the stage, the seed of the game
 * and the moves from one generator, lets ActAtRandom act and has ExpectSettledAndSound inspect the
 * result. Other tests compare a resumed game with the one it was saved from, and two runs of one
 * seed with each other. The order in which random numbers are drawn is therefore part of what a
 * seed means.
 */
#include "game/Puzzle/Pieces/ConnectedPieces.h"
#include "game/Puzzle/Stage/BoardPieces.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "tests/game/Puzzle/PuzzleTest.h"
#include "tests/game/Puzzle/RandomStage.h"
#include "tests/game/Puzzle/SuspendRig.h"

#include <cstdlib>

namespace Orlep::Puzzle {

namespace {

/// A player who mostly follows a hint, and now and then drags blindly or uses a support item.
void ActAtRandom(HeadlessPuzzle& game, Engine::Random& player) {
    // Range leaves out its upper bound, so the cell is on the board and choice runs from 0 to 9:
    // one in ten uses a support item, two drag blindly, three take the first legal move and four
    // take any legal move.
    TurnRunner& runner = game.runner();
    const PiecePosition size = game.data().pieceList.size();
    const PiecePosition cell{player.Range(0, size.x), player.Range(0, size.y)};
    const int movesBefore = game.data().turnCount;
    const int choice = player.Range(0, 10);
    bool charged = false;
    // A stuck board goes to the support item whatever was drawn, because the last branch needs at
    // least one legal move for front and Pick.
    if (choice == 0 || runner.state() == StageState::Stuck) {
        runner.UseSupportItem(player.Pick(SupportItemTypes), cell);
    } else if (choice <= 2) {
        charged = runner.Play({cell, player.Pick(BoardStep::Around)});
    } else {
        const std::vector<Move> moves = runner.LegalMoves();
        charged = runner.Play(choice <= 5 ? moves.front() : player.Pick(moves));
    }
    // Play reports whether the move was charged. A refused drag and a support item must leave the
    // count as it was.
    EXPECT_EQ(game.data().turnCount, movesBefore - (charged ? 1 : 0));
}

/// The first thing that is wrong with a piece on a settled board, or nothing.
std::string FaultOf(const PieceData& board, PiecePosition cell, PieceLayer layer) {
    // The caller skips empty pieces, so the checks below may assume a real one.
    const IPiece& piece = *board.Get(cell)[layer];
    // GetPosition gives an empty position for a piece that the board does not hold.
    const auto isOnBoard = [&](const auto& member) { return !board.GetPosition(*member).CheckEmpty(); };
    if (board.Get(cell).blank()) return "lies in a hole";
    // The conditional covers the whole "or": grouped pieces and generators may stand at 0 hit
    // points, while others must have at least 1.
    if (piece.erased() || piece.hp() < (piece.pieceClass().IsGrouped() || piece.pieceType() == Generator ? 0 : 1))
        return "should have left";
    if (piece.layer() != layer || piece.endPosition != cell) return "is out of place";
    if (layer == PieceLayer::Piece && (piece.isMoving() || piece.typeChanging())) return "has not come to rest";
    if (piece.isStandard() && (piece.reserveRainbow() || !piece.enableFall())) return "is still held by a sweep";
    // As yields null for a piece that is no parent, and the check is then skipped.
    if (const auto* parent = piece.As<IParentPiece>();
        parent && !std::ranges::all_of(parent->childPieceList(), isOnBoard))
        return "has lost a child";
    if (const auto* head = piece.As<IConnectPiece>(); head && !std::ranges::all_of(head->members(), isOnBoard))
        return "has lost a member";
    return {};
}

// To be called only between actions, when nothing is pending, since a board in mid-fall would fail
// nearly every check.
void ExpectSettledAndSound(HeadlessPuzzle& game) {
    const PuzzleData& data = game.data();
    EXPECT_FALSE(game.controller().CheckPending());
    EXPECT_FALSE(data.CheckReserveMissileTarget());
    EXPECT_TRUE(data.reserveEraseRainbowPieceList.empty());
    for (const StageTarget& target : data.stageTargetList) EXPECT_GE(target.count, 0);

    std::set<PieceId> ids;
    // Counts up for a child and down by the size of a parent's list. A parent met before its three
    // children wraps the unsigned value below zero, and the three additions bring it back to 0.
    std::size_t unclaimedChildren = 0;
    for (const PiecePosition cell : data.pieceList.cells()) {
        for (const PieceLayer layer : AllPieceLayers) {
            const IPiece& piece = *data.pieceList.Get(cell)[layer];
            if (piece.isEmpty()) continue;
            EXPECT_EQ(FaultOf(data.pieceList, cell, layer), "")
                << NameOf(piece.pieceType()) << " at " << cell.ToString();
            // An empty id stops the test before the insert. A second piece with the same id makes
            // insert report false.
            EXPECT_TRUE(!piece.id().empty() && ids.insert(piece.id()).second);
            if (piece.pieceClass().family == PieceFamily::Child) ++unclaimedChildren;
            if (const auto* parent = piece.As<IParentPiece>()) unclaimedChildren -= parent->childPieceList().size();
        }
    }
    EXPECT_EQ(unclaimedChildren, 0u);
}

// Odd seeds also run staggered, and seeds divisible by three play the clear without a value, so
// neighbouring seeds take different paths.
void PlayOneGame(std::uint64_t seed) {
    constexpr int MostActions = 60;
    Engine::Random player(seed);
    const StageData stage = RandomStage(player).stage();
    HeadlessPuzzle game(player.Next());
    TurnRunner& runner = game.runner();
    if (seed % 2 == 1) runner.Stagger(seed);
    runner.Start(stage, std::array{SupportItemId::Rocket, SupportItemId::Rainbow});

    // Sixty actions bound a game that never clears. A recorded failure ends it at once, which
    // keeps the first broken board from being buried under later messages.
    for (int action = 0; action < MostActions && runner.state() != StageState::Cleared && !testing::Test::HasFailure();
         ++action) {
        if (runner.state() == StageState::Failed)
            runner.Continue({5, {SupportItemId::Bomb}});
        else
            ActAtRandom(game, player);
        ExpectSettledAndSound(game);
    }
    // Clears the stage by force, whatever state the loop ended in, so the closing sequence runs in
    // each game.
    game.data().SetClear();
    runner.PlayClear(seed % 3 == 0 ? std::nullopt : std::optional(player.Range(0, 3)));
    ExpectSettledAndSound(game);
}

constexpr int Batches = 4;
constexpr int GamesInBatch = 16;

// Batch 2, game 5 gives 2000005. Batches share no seed while each plays at most a million games.
std::uint64_t SeedOf(int batch, int game) {
    constexpr std::uint64_t SeedsApart = 1'000'000;
    return static_cast<std::uint64_t>(batch) * SeedsApart + static_cast<std::uint64_t>(game);
}

class RandomPlayTest : public testing::TestWithParam<int> {
protected:
    /// ORLEP_RANDOM_GAMES sets the number of games of each test, for a longer search.
    template <typename Game>
    void ForEachSeed(int games, Game play) {
        // The variable overrides the count of both tests, and it counts per batch, not in total.
        if (const char* wanted = std::getenv("ORLEP_RANDOM_GAMES")) games = std::atoi(wanted);
        for (int i = 0; i < games && !HasFailure(); ++i) {
            const std::uint64_t seed = SeedOf(GetParam(), i);
            SCOPED_TRACE("seed " + std::to_string(seed));
            // An exception counts as a failure of this seed, and HasFailure then ends the loop.
            EXPECT_NO_THROW(play(seed));
        }
    }
};

TEST_P(RandomPlayTest, EveryActionSettlesAndLeavesASoundBoard) {
    ForEachSeed(GamesInBatch, PlayOneGame);
}

TEST_P(RandomPlayTest, AResumedPuzzleContinuesAsTheOriginalDoes) {
    ForEachSeed(3, [](std::uint64_t seed) {
        Engine::Random player(seed);
        HeadlessPuzzle original(seed);
        original.runner().Start(RandomStage(player).stage());
        for (int i = 0; i < 4 && original.runner().state() == StageState::Playing; ++i) ActAtRandom(original, player);
        // Leaves only the lambda: this seed is skipped because there is no game in play to resume.
        if (original.runner().state() != StageState::Playing) return;

        SuspendRig resumed;
        // The original's data goes through the save manager of the resumed game, so Resume finds
        // it in its own files.
        resumed.game.scope().Get<IPuzzleSaveDataManager>().Save(original.data());
        ASSERT_TRUE(resumed.game.runner().Resume()) << resumed.lastLine;
        ASSERT_EQ(BoardToText(resumed.game.data().pieceList), BoardToText(original.data().pieceList));
        // The file holds neither that a bubble has just burst nor what a generator owes.
        if (original.data().bubbleErased || original.data().pieceList.CountOf(Generator) > 0) return;

        // The two games have drawn different amounts from their generators, so both start again
        // from one value. Without this the refills would differ.
        original.Reseed(~seed);
        resumed.game.Reseed(~seed);
        for (int i = 0; i < 3 && original.runner().state() == StageState::Playing; ++i) {
            // The move is chosen once, from the original, and played in both.
            const Move move = original.runner().LegalMoves().front();
            original.runner().Play(move);
            resumed.game.runner().Play(move);
            ASSERT_EQ(BoardToText(resumed.game.data().pieceList), BoardToText(original.data().pieceList));
            ASSERT_EQ(resumed.game.data().stageTargetList, original.data().stageTargetList);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, Batches));

TEST(RandomStageTest, TheStagesPlayedHoldEveryObstacle) {
    std::set<PieceType> met;
    for (int i = 0; i < Batches * GamesInBatch; ++i) {
        // Walks the same 64 seeds as the random games: i = 5 is batch 1, game 1. The stages agree
        // only because PlayOneGame also builds its stage before drawing anything else.
        Engine::Random random(SeedOf(i % Batches, i / Batches));
        for (const PlacedPiece& placed : PiecesOn(RandomStage(random).stage().pieceData()))
            met.insert(placed.piece->pieceType());
    }
    for (const GimmickLimits& kind : GimmickLimits::All()) EXPECT_TRUE(met.contains(kind.type)) << NameOf(kind.type);
}

TEST(ReplayTest, OneSeedGivesTheSameBoardsAndIdsAndAnotherGivesOtherRefills) {
    const auto play = [](std::uint64_t seed) {
        HeadlessPuzzle game(seed);
        game.runner().Start(StageFromText({"1 2 3 4 5", "3 4 5 1 2", "5 1 Bomb 3 4", "2 3 4 5 1"}));
        for (int move = 0; move < 8; ++move) game.runner().Play(game.runner().LegalMoves().front());
        // The board text shows the kinds of pieces, and the written puzzle adds the ids.
        return std::pair(BoardToText(game.data().pieceList), WritePuzzle(game.data()));
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7).first, play(8).first);
}

} // namespace

} // namespace Orlep::Puzzle
