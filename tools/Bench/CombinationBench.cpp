#include "engine/Scene/DrawList.h"
#include "engine/Scene/World.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Stage/IPuzzleRepository.h"
#include "game/Puzzle/Stage/StageData.h"
#include "game/Screens/Puzzle/Board/PuzzleGameView.h"
#include "game/Screens/Puzzle/Page/PuzzleMenu.h"
#include "tools/Drive/Driver.h"
#include "tools/Drive/StoreProgress.h"

#include <benchmark/benchmark.h>

#include <time.h>

namespace Orlep::Puzzle {
namespace {

constexpr int StageWithoutTutorial = 999;
constexpr int Plays = 10;
constexpr PiecePosition RainbowCell{3, 5};
constexpr PiecePosition PartnerCell{4, 5};

/// The largest board. Four colours give a rainbow much to sweep, and all are targets, so every piece flies to the HUD.
StageData FullBoard(PieceType partner) {
    std::vector<PieceWidthData> columns(PuzzleEntity::maxWidth);
    for (int x = 0; x < PuzzleEntity::maxWidth; ++x) {
        for (int y = 0; y < PuzzleEntity::maxHeight; ++y) {
            PieceType type = PieceType::Random;
            if (PiecePosition{x, y} == RainbowCell) type = PieceType::Rainbow;
            if (PiecePosition{x, y} == PartnerCell) type = partner;
            PieceHeightData cell;
            cell[PieceLayer::Piece] = PieceFactory::CreateDefault(type);
            if (y == PuzzleEntity::maxHeight - 1) cell.SetGenerate(PieceType::Random);
            columns[static_cast<std::size_t>(x)].Add(std::move(cell));
        }
    }
    const std::vector colours(StandardPieceTypes.begin(), StandardPieceTypes.begin() + 4);
    std::vector<StageTarget> targets;
    for (const PieceType colour : colours) targets.push_back({colour, 999});
    return {20, targets, colours, PieceData(std::move(columns)), DifficultyLevel::Normal};
}

void OpenStage(Driver& game, const StageData& stage) {
    game.EnterStore({});
    game.Get<PuzzlePlayData>().SetPlayData(StageWithoutTutorial, StageWithoutTutorial, {}, false, false);
    game.Get<IPuzzleRepository>().Set(std::make_shared<StageData>(stage));
    game.Get<IMenuStateChanger>().ChangeIndex(MenuIndex::Puzzle);
    game.WaitFor(MenuIndex::Puzzle);
    game.WaitUntil([&] { return game.Get<PuzzleMenu>().EnableControl(); });
}

Vec2 PointOf(Driver& game, PiecePosition cell) {
    const Vec2 position = game.NodeNamed("PuzzleGameView").Get<PuzzleGameView>()->GetCellWorldPosition(cell);
    const Vec2 point = game.world().camera().WorldToScreen(position);
    return {point.x, ScreenSize.y - point.y};
}

/// The game thread's CPU time, in milliseconds: a frame waits for that thread alone, not for work handed to others.
double GameThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

/// The game thread's CPU time of each frame, update and draw list, from the swap until the turn has settled.
void RainbowWith(benchmark::State& state, PieceType partner) {
    std::vector<double> milliseconds;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        Driver game;
        game.options().seed = ++seed;
        OpenStage(game, FullBoard(partner));
        DrawList frame;
        game.world().BuildDrawList(frame);
        game.Drag(PointOf(game, RainbowCell), PointOf(game, PartnerCell));
        state.ResumeTiming();

        do {
            const double start = GameThreadMilliseconds();
            game.Frames();
            game.world().BuildDrawList(frame);
            milliseconds.push_back(GameThreadMilliseconds() - start);
        } while (!game.Get<PuzzleMenu>().EnableControl());
    }
    std::ranges::sort(milliseconds);
    state.counters["frames"] = static_cast<double>(milliseconds.size());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["max_ms"] = milliseconds.back();
}
BENCHMARK_CAPTURE(RainbowWith, Rainbow, PieceType::Rainbow)->Iterations(Plays)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RainbowWith, Bomb, PieceType::Bomb)->Iterations(Plays)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RainbowWith, Rocket, PieceType::RocketH)->Iterations(Plays)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RainbowWith, Missile, PieceType::Missile)->Iterations(Plays)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Orlep::Puzzle
