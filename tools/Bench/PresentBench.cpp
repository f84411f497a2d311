#include "engine/Scene/DrawList.h"
#include "engine/Services/IAssets.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Data/ModalIndex.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Puzzle/Stage/PuzzleRepository.h"
#include "platform/Sdl/FramePacer.h"
#include "platform/Sdl/SdlWindow.h"
#include "platform/Sdl/WindowRenderer.h"
#include "tools/Bench/FullBoard.h"
#include "tools/Bench/LoggedErrors.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <thread>

namespace Orlep::Puzzle {
namespace {

using Clock = std::chrono::steady_clock;

enum class Blasts {
    /// A rainbow beside a bomb: the bombs that it makes go off together, each effect with the board's dusk behind it.
    Rainbow,
    /// The same, with more bombs and rockets for the blasts to set off.
    Crowded,
    /// A rainbow beside a rocket: the pieces that it sweeps become rockets, which all go off at once.
    Rockets,
    /// Two rockets swapped meet the stage's one target, and the nineteen moves left become rockets and bombs, which
    /// all go off at once.
    Clear,
    /// A rainbow beside a bomb on a stage of the game's own, of four colours, among a rainbow, rockets and a missile:
    /// the 18 bombs that it makes go off together, setting those items off, and strike the postboxes beneath them and
    /// the boxes in the corners, as in a stage played.
    Stage,
};

/// The stage, and where on it the rainbow and the bomb that are swapped lie.
constexpr int StageOfBlasts = 42;
constexpr PiecePosition StageRainbowCell{5, 6};
constexpr PiecePosition StageBombCell{4, 6};

/// The cells whose pieces are swapped.
std::pair<PiecePosition, PiecePosition> SwappedCells(Blasts blasts) {
    if (blasts == Blasts::Stage) return {StageRainbowCell, StageBombCell};
    return {RainbowCell, PartnerCell};
}

StageData BoardOf(Driver& game, Blasts blasts) {
    using enum PieceType;
    switch (blasts) {
    case Blasts::Rainbow: return FullBoard(Bomb);
    case Blasts::Crowded: {
        std::map<PiecePosition, PieceType> others;
        for (const PiecePosition cell : {PiecePosition{1, 2}, {6, 2}, {1, 8}, {6, 8}}) others[cell] = Bomb;
        for (const PiecePosition cell : {PiecePosition{2, 4}, {5, 7}}) others[cell] = RocketH;
        for (const PiecePosition cell : {PiecePosition{4, 1}, {3, 9}}) others[cell] = RocketV;
        return FullBoard(Bomb, others);
    }
    case Blasts::Rockets: return FullBoard(RocketH);
    case Blasts::Clear: {
        StageData stage = FullBoard(RocketV, {{RainbowCell, RocketH}});
        stage.UpdateTargetList({{Piece01, 1}});
        return stage;
    }
    case Blasts::Stage: {
        StageData stage = ReadStage(game.assets().Read(StageAddress(StageOfBlasts)));
        const std::map<PiecePosition, PieceType> items{{StageRainbowCell, Rainbow}, {StageBombCell, Bomb},
                                                       {{1, 5}, Rainbow},           {{2, 2}, RocketV},
                                                       {{5, 5}, RocketV},           {{3, 2}, Missile}};
        for (const auto& [cell, type] : items)
            stage.pieceData()[cell.x][cell.y][PieceLayer::Piece] = PieceFactory::CreateDefault(type);
        return stage;
    }
    }
    throw std::invalid_argument("no such board");
}

/// Every frame from the swap until the board takes a move again, or after a clear until its dialog stands open, as
/// the headless game lists them.
std::vector<DrawList> FramesOfBlasts(Driver& game, Blasts blasts) {
    constexpr int MostFrames = 60 * 60;
    OpenStage(game, BoardOf(game, blasts));
    const auto [from, to] = SwappedCells(blasts);
    game.Drag(PointOf(game, from), PointOf(game, to));
    const auto isOver = [&] {
        if (blasts != Blasts::Clear) return game.Get<PuzzleMenu>().EnableControl();
        return game.Get<IModalStateChanger>().activeIndex() == ModalIndex::PuzzleClear;
    };
    std::vector<DrawList> frames;
    DrawList frame;
    do {
        if (frames.size() == MostFrames) throw std::runtime_error("the blasts did not end in a minute");
        game.Frames();
        game.world().BuildDrawList(frame);
        frames.push_back(frame);
    } while (!isOver());
    return frames;
}

/// The most rounds of the frames shown in turn that they may take to have their pages read and put on the card, before
/// they are timed: at a load of 90, the blasts' frames settle in the second, and the clear's in the fifth.
constexpr int MostSettlingRounds = 10;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// The pieces are swapped once, headless, and each round then shows those frames in turn in a real window, 540 x 960,
/// sixty a second, the first drawn whole: the time of each `WindowRenderer::Present`, which waits for the card, or the
/// stand-in for one, to draw it and show it. The counters give the frames' medians over the rounds, and the pixels that
/// they drew; `softer_frames`, those that draw a sprite from a coarser level of its page than its own, and
/// `held_frames`, those of a round held for their pages. The rounds start once the frames' pages have settled, and
/// pages that have not settled in ten rounds fail it. With PRESENT_FRAMES=FILE, each frame's line goes there: its
/// index, its median time and the megapixels that it drew. It needs a display: `tools/with-display -s '-screen 0
/// 540x960x24' build/release/bin/orlep-bench --benchmark_filter=BlastsInAWindow`. A game that logged an error fails it
/// in place of its figures.
void BlastsInAWindow(benchmark::State& state, Blasts blasts) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        state.SkipWithError("no display: run it under tools/with-display");
        return;
    }
    Driver game;
    const std::vector<DrawList> frames = FramesOfBlasts(game, blasts);
    const Platform::SdlWindow window{"Blasts", Platform::WindowSize{540, 960}};
    Platform::WindowRenderer renderer{window.handle(), game.assets(), game.fonts()};
    renderer.StartWhile([](const std::stop_token&) {});
    // Until the frames have settled: a round of them in which none is held for its pages, none waits for a page and
    // nothing more goes on the card, or one that puts on the card what the round before it did, as every round after
    // it will, where the frames draw more pages than the window keeps, as the clear's board and its dialog do: the
    // board's pages make room for the dialog's, and come back as the next round starts the board again. A sprite that
    // moves and wants a finer level of its page than the one held for only a few frames in a row, as a blast that
    // grows, stays drawn from the coarser one, as in the game, which reads no finer level for it (see
    // `AtlasPages::Want`): a wait for every frame to draw from its own level ran out every time.
    std::size_t softer = 0;
    std::optional<std::size_t> putBefore;
    bool isSettled = false;
    for (int settling = 0; !isSettled && settling < MostSettlingRounds; ++settling) {
        bool isStill = true;
        std::size_t put = 0;
        softer = 0;
        for (const DrawList& frame : frames) {
            renderer.Present(frame);
            isStill = isStill && !renderer.owesFrame() && !renderer.isLoadingPictures();
            put += renderer.pixelsPutOnCard();
            softer += renderer.owesSharperFrame() ? 1 : 0;
        }
        // A round that puts nothing on the card while frames are held or pages are read is waiting, not repeating.
        isSettled = (isStill && put == 0) || (put != 0 && put == putBefore);
        putBefore = put;
    }
    if (FailOnLoggedError(state, game)) return;
    if (!isSettled) {
        state.SkipWithError("The frames' pages had not settled after ten rounds: the rounds would time their loading");
        return;
    }

    std::vector<std::vector<double>> times(frames.size());
    std::vector<std::size_t> pixels(frames.size());
    std::size_t held = 0;
    for ([[maybe_unused]] const auto round : state) {
        renderer.Forget();
        Clock::time_point due = Clock::now();
        for (std::size_t index = 0; index < frames.size(); ++index) {
            // Sixty frames a second, as the game's pacer keeps them: one that comes late is followed at once.
            std::this_thread::sleep_until(due);
            const Clock::time_point start = Clock::now();
            due = std::max(due + Platform::FramePacer::FrameTime, start);
            renderer.Present(frames[index]);
            held += renderer.owesFrame() ? 1 : 0;
            times[index].push_back(Milliseconds(Clock::now() - start));
            pixels[index] = renderer.pixelsDrawn();
        }
    }

    std::vector<double> medians;
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> lines(
        std::getenv("PRESENT_FRAMES") ? std::fopen(std::getenv("PRESENT_FRAMES"), "w") : nullptr, &std::fclose);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        std::ranges::sort(times[index]);
        medians.push_back(times[index][times[index].size() / 2]);
        if (lines) std::fprintf(lines.get(), "%zu %.2f %.2f\n", index, medians.back(), double(pixels[index]) / 1e6);
    }
    std::vector<std::size_t> drawn = pixels;
    std::ranges::sort(medians);
    std::ranges::sort(drawn);
    state.counters["frames"] = double(frames.size());
    state.counters["softer_frames"] = double(softer);
    state.counters["held_frames"] = double(held) / double(state.iterations());
    state.counters["median_ms"] = medians[medians.size() / 2];
    state.counters["p90_ms"] = medians[medians.size() * 9 / 10];
    state.counters["max_ms"] = medians.back();
    state.counters["sum_ms"] = std::accumulate(medians.begin(), medians.end(), 0.0);
    state.counters["median_Mpx"] = double(drawn[drawn.size() / 2]) / 1e6;
    state.counters["max_Mpx"] = double(drawn.back()) / 1e6;
}
void InAWindow(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK_CAPTURE(BlastsInAWindow, Rainbow, Blasts::Rainbow)->Iterations(5)->Apply(InAWindow);
BENCHMARK_CAPTURE(BlastsInAWindow, Crowded, Blasts::Crowded)->Iterations(5)->Apply(InAWindow);
BENCHMARK_CAPTURE(BlastsInAWindow, Rockets, Blasts::Rockets)->Iterations(5)->Apply(InAWindow);
// Its frames last 26 s.
BENCHMARK_CAPTURE(BlastsInAWindow, Clear, Blasts::Clear)->Iterations(3)->Apply(InAWindow);
BENCHMARK_CAPTURE(BlastsInAWindow, Stage, Blasts::Stage)->Iterations(5)->Apply(InAWindow);

} // namespace
} // namespace Orlep::Puzzle
