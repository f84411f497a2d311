#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Rules/HeadlessPuzzle.h"
#include "game/Puzzle/Stage/PuzzleJson.h"

#include <benchmark/benchmark.h>

namespace Orlep::Puzzle {

namespace {

using enum PieceType;

void Place(PieceData& board, PiecePosition corner, PiecePosition size, SelectPieceData selection) {
    const PieceClass& kind = PieceFactory::GetClassType(selection.pieceType);
    const PieceType childType =
        kind.family == PieceFamily::Parent ? ChildTypeOf(selection.pieceType) : selection.pieceType;
    for (const PiecePosition cell : CellRange(corner, size)) {
        board.Get(cell)[kind.layer] = PieceFactory::Create(selection);
        selection.pieceType = childType;
    }
}

/// The largest board, with obstacles in every layer that last through most of its 25 moves.
StageData ObstacleStage() {
    PieceData board(PuzzleEntity::maxWidth, PuzzleEntity::maxHeight);
    Place(board, {}, board.size(), {Random});
    Place(board, {0, 0}, {9, 4}, {.pieceType = Grass, .hp = 3});
    Place(board, {3, 0}, {3, 2}, {.pieceType = TreasureParent, .id = "treasure"});
    Place(board, {0, 0}, {2, 2}, {.pieceType = CupboardParent, .hp = 11, .id = "cupboard"});
    Place(board, {7, 0}, {2, 2}, {.pieceType = VaultParent, .hp = 5, .id = "vault"});
    Place(board, {3, 0}, {3, 1}, {.pieceType = Curtain, .subType = Piece02, .hp = 40, .id = "A"});
    Place(board, {0, 4}, {2, 1}, {.pieceType = Stone, .hp = 3});
    Place(board, {7, 4}, {2, 1}, {.pieceType = Fossil, .hp = 3, .id = "1"});
    Place(board, {3, 3}, {3, 1}, {.pieceType = Ice, .hp = 3});
    Place(board, {4, 5}, {1, 1}, {Post});
    Place(board, {0, 7}, {1, 1}, {.pieceType = Generator, .subType = Piece01, .hp = 3});
    Place(board, {8, 7}, {1, 1}, {Bubble});
    board.Get({2, 10}).SetGenerateData({GeneratePattern::Random, {Random, Egg}});
    return {25,
            {{Piece01, 500}, {Grass, 36}, {Egg, 20}, {Post, 50}},
            {Piece01, Piece02, Piece03, Piece04, Piece05},
            std::move(board),
            DifficultyLevel::Normal};
}

/// One iteration is a full move: the best swap or tap with all its passes, falls, sweeps and missiles, and the
/// next hint search. Building the board for each new game is counted too.
void FullMove(benchmark::State& state) {
    const StageData stage = ObstacleStage();
    HeadlessPuzzle game(1);
    TurnRunner& runner = game.runner();
    const PuzzleData& puzzle = game.data();
    for ([[maybe_unused]] const auto iteration : state) {
        if (runner.state() != StageState::Playing) runner.Start(stage);
        runner.Play(Move::Of(puzzle.hintDataList().front()));
    }
    state.counters["moves"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(FullMove)->Unit(benchmark::kMicrosecond);

/// What each turn end spends before the cipher and the disk.
void SuspendText(benchmark::State& state) {
    HeadlessPuzzle game(1);
    game.runner().Start(ObstacleStage());
    for ([[maybe_unused]] const auto iteration : state) benchmark::DoNotOptimize(WritePuzzle(game.data()));
}
BENCHMARK(SuspendText)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Orlep::Puzzle
