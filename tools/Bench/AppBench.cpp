#include "engine/Scene/DrawList.h"
#include "engine/Scene/World.h"
#include "tools/Bench/LoggedErrors.h"
#include "tools/Drive/Driver.h"

#include <benchmark/benchmark.h>

namespace Orlep {
namespace {

constexpr double SecondsToSettle = 10;

void StartToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        Driver game;
        game.Frames();
        if (FailOnLoggedError(state, game)) break;
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond);

/// A second of game time without a window, the scene settled. "speed" is game time over real time: the benchmark runs
/// on real time, which its rate counters divide by, rather than on the CPU time of this thread alone.
void HeadlessSecond(benchmark::State& state, const char* scene) {
    Driver game;
    game.options().scene = scene;
    game.PassSeconds(SecondsToSettle);
    for ([[maybe_unused]] const auto iteration : state) game.PassSeconds(1);
    state.counters["speed"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    FailOnLoggedError(state, game);
}
BENCHMARK_CAPTURE(HeadlessSecond, Title, "Title")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(HeadlessSecond, Game, "Game")->Unit(benchmark::kMillisecond)->UseRealTime();

/// What a frame in a window costs when it turns out that nothing needs drawing.
void UndrawnFrame(benchmark::State& state) {
    Driver game;
    game.PassSeconds(SecondsToSettle);
    Engine::DrawList frame;
    Engine::DrawList shown;
    for ([[maybe_unused]] const auto iteration : state) {
        game.Frames();
        game.world().BuildDrawList(frame);
        benchmark::DoNotOptimize(frame == shown);
        std::swap(frame, shown);
    }
    FailOnLoggedError(state, game);
}
BENCHMARK(UndrawnFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Orlep
