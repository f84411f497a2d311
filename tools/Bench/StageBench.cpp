#include "tools/Bench/FullBoard.h"
#include "tools/Bench/LoggedErrors.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace Orlep::Puzzle {
namespace {

/// How many of each opening's longest frames the counters name: the board's, the page's and the stage's write.
constexpr std::size_t LongestNamed = 3;

/// The game thread's CPU in each frame of a stage's opening, from the frame that asks for its page to the one in which
/// it takes a move, as a window of the usual size would spend it, drawing aside (see `onFrameTimed`). Each opening is
/// the stage of that number, or for 0 the largest board, from a store just entered: the first of a run. `longest_ms`,
/// `second_ms` and `third_ms` are the medians over the openings of their longest three frames, `max_ms` the longest
/// of all and `frames` the frames of an opening.
void StageOpening(benchmark::State& state) {
    Driver game;
    std::vector<std::vector<double>> openings;
    bool isOpening = false;
    game.options().onFrameTimed = [&](const FrameTime& time) {
        if (isOpening) openings.back().push_back(time.cpu);
    };
    const int stageNum = static_cast<int>(state.range(0));
    for ([[maybe_unused]] const auto opening : state) {
        state.PauseTiming();
        game.EnterStore({.stageNum = stageNum ? stageNum : 1});
        if (stageNum) {
            game.Get<PuzzlePlayData>().SetPlayData(stageNum, stageNum, {}, false, false);
        } else {
            game.Get<PuzzlePlayData>().SetPlayData(StageWithoutTutorial, StageWithoutTutorial, {}, false, false);
            game.Get<IPuzzleRepository>().Set(std::make_shared<StageData>(FullBoard(PieceType::Bomb)));
        }
        openings.emplace_back();
        isOpening = true;
        state.ResumeTiming();
        game.Get<IMenuStateChanger>().ChangeIndex(MenuIndex::Puzzle);
        game.WaitFor(MenuIndex::Puzzle);
        game.WaitUntil([&] { return game.Get<PuzzleMenu>().EnableControl(); });
        isOpening = false;
        if (FailOnLoggedError(state, game)) break;
    }
    if (!game.log().errors().empty()) return;
    std::vector<std::vector<double>> longest(LongestNamed);
    double most = 0;
    for (std::vector<double>& times : openings) {
        std::ranges::sort(times, std::greater());
        most = std::max(most, times.front());
        for (std::size_t rank = 0; rank < LongestNamed && rank < times.size(); ++rank)
            longest[rank].push_back(times[rank]);
    }
    const char* names[LongestNamed] = {"longest_ms", "second_ms", "third_ms"};
    for (std::size_t rank = 0; rank < LongestNamed; ++rank) {
        std::ranges::sort(longest[rank]);
        state.counters[names[rank]] = longest[rank][longest[rank].size() / 2];
    }
    state.counters["max_ms"] = most;
    state.counters["frames"] = double(openings.front().size());
}
BENCHMARK(StageOpening)->ArgName("stage")->Arg(0)->Arg(32)->Arg(120)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Orlep::Puzzle
