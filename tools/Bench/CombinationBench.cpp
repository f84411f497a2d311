#include "engine/Scene/DrawList.h"
#include "tools/Bench/FullBoard.h"
#include "tools/Bench/LoggedErrors.h"

#include <benchmark/benchmark.h>

#include <time.h>

namespace Orlep::Puzzle {
namespace {

constexpr int Plays = 10;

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
        if (FailOnLoggedError(state, game)) break;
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
