#include "engine/Core/Format.h"
#include "tools/Bench/LoggedErrors.h"
#include "tools/Drive/Commands.h"
#include "tools/Drive/DiskSyncs.h"
#include "tools/Drive/Driver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace Orlep {
namespace {

constexpr int FramesOfLoading = 10;

/// The game thread's CPU time for every frame of a journey, as a window of the usual size would spend it, drawing
/// aside (see `onFrameTimed`): the longest (`max_ms`), loading frames included, and percentiles. The first frames of
/// each scene, which load it, also have their own longest (`loading_max_ms`). `page_loads` counts the atlas pages
/// read or decoded, on other threads; `frames_held` the frames that lacked a page which no other level of it could
/// stand in for, and which a window would have shown late. A screen waits for the pages that it names, as in a window,
/// where it would wait hidden while the frames went on: that wait is not a frame's, nor a frame's wait for the back
/// end's thread, and `hidden_max_ms` gives the longest. The `wall_` figures include the frames' other waits for other
/// threads. `update_max_ms` and `plan_max_ms` are the longest update and the longest planning of a frame, which tell
/// what the longest frames spend their time on. With `writes`, the player's files are flushed to a real folder, on the
/// game's thread or as a window does, and `game_fsyncs` counts the times that the game's thread waited for the disk to
/// take what was written, the back end's file included (the aim is none). Run it from the top of the source tree, which
/// holds the scripts.
void JourneyFrames(benchmark::State& state, const char* journey,
                   DriveOptions::Writes writes = DriveOptions::Writes::Unflushed) {
    const std::string path = Engine::Format("tests/journeys/{0}.drive", journey);
    std::ifstream file(path);
    if (!file) return state.SkipWithError(("There is no " + path + ": run from the top of the source tree").c_str());
    std::stringstream script;
    script << file.rdbuf();

    std::vector<double> cpu, wall;
    double loadingMilliseconds = 0, updateMilliseconds = 0, planMilliseconds = 0, hiddenMilliseconds = 0;
    int pageLoads = 0, framesHeld = 0;
    const int syncsBefore = DiskSyncsOnThisThread();
    for ([[maybe_unused]] const auto iteration : state) {
        Driver game;
        game.options().writes = writes;
        std::pair<int, std::string> scene;
        int framesInScene = 0;
        game.options().onFrameTimed = [&](const FrameTime& frame) {
            if (std::exchange(scene, {game.startCount(), game.sceneName()}) != scene) framesInScene = 0;
            if (++framesInScene <= FramesOfLoading) loadingMilliseconds = std::max(loadingMilliseconds, frame.cpu);
            updateMilliseconds = std::max(updateMilliseconds, frame.update);
            planMilliseconds = std::max(planMilliseconds, frame.cpu - frame.update);
            hiddenMilliseconds = std::max(hiddenMilliseconds, frame.hidden);
            cpu.push_back(frame.cpu);
            wall.push_back(frame.wall);
            pageLoads += frame.pageLoads;
            framesHeld += frame.isWhole ? 0 : 1;
        };
        for (std::string line; std::getline(script, line);) RunCommand(game, line);
        if (FailOnLoggedError(state, game)) break;
    }
    std::ranges::sort(cpu);
    std::ranges::sort(wall);
    state.counters["frames"] = static_cast<double>(cpu.size());
    state.counters["p99_ms"] = cpu[cpu.size() * 99 / 100];
    state.counters["p999_ms"] = cpu[cpu.size() * 999 / 1000];
    state.counters["max_ms"] = cpu.back();
    state.counters["wall_p999_ms"] = wall[wall.size() * 999 / 1000];
    state.counters["wall_max_ms"] = wall.back();
    state.counters["loading_max_ms"] = loadingMilliseconds;
    state.counters["update_max_ms"] = updateMilliseconds;
    state.counters["plan_max_ms"] = planMilliseconds;
    state.counters["hidden_max_ms"] = hiddenMilliseconds;
    state.counters["page_loads"] = pageLoads;
    state.counters["frames_held"] = framesHeld;
    if (writes != DriveOptions::Writes::Unflushed)
        state.counters["game_fsyncs"] = DiskSyncsOnThisThread() - syncsBefore;
}
BENCHMARK_CAPTURE(JourneyFrames, DialogsOfTheGame, "dialogs-game")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(JourneyFrames, NewPlayer, "new-player")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(JourneyFrames, NewPlayerFlushedInFrames, "new-player", DriveOptions::Writes::Flushed)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(JourneyFrames, NewPlayerFlushedBehind, "new-player", DriveOptions::Writes::Behind)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace Orlep
