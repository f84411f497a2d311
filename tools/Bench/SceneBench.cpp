#include "engine/Scene/DrawList.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"
#include "platform/Headless/MemoryAssets.h"
#include "platform/Headless/RecordingLog.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

constexpr float FrameSeconds = 1.f / 60;

/// A full board: 300 pieces of five nodes each, all of them moving.
struct Board {
    Board() { world.Instantiate("Board"); }

    static Platform::MemoryAssets Assets() {
        Platform::MemoryAssets assets;
        assets.Add("sprites.json", R"({"Candy": {"page": "Page.png", "atlas": "Atlas", "rect": [0, 0, 128, 128]}})");
        assets.Add("layouts/Piece.xml", R"(<Node touchSize="0.6">
            <Node name="Body"><Sprite sprite="Candy" order="1"/><Sprite sprite="Candy" blend="add"/></Node>
            <Emitter sprite="Candy" burst="8" speed="100..300"/>
            <State name="Hint" default="true" loop="true" node="Body" scale="0:1; 0.5:1.2 outSine; 1:1" rotation="5"/>
            </Node>)");
        assets.Add("layouts/Board.xml", R"xml(<Node><Repeat count="300">
            <Piece pos="$(i%15*0.6-4.2),$(floor(i/15)*0.6-6)"/></Repeat></Node>)xml");
        return assets;
    }

    Platform::RecordingLog log;
    FrameLoop loop{log};
    Platform::MemoryAssets assets = Assets();
    SpriteCatalog sprites{assets};
    World world{loop, assets, sprites, Random(1)};
};

/// One frame of that board's updates, tweens and animations, without drawing.
void SceneUpdate(benchmark::State& state) {
    Board board;
    for ([[maybe_unused]] auto run : state) board.world.Advance(FrameSeconds);
}

/// The same frame, and the draw list that it gives.
void SceneUpdateAndDrawList(benchmark::State& state) {
    Board board;
    DrawList list;
    for ([[maybe_unused]] auto run : state) {
        board.world.Advance(FrameSeconds);
        board.world.BuildDrawList(list);
    }
}

/// Finding what a touch in the middle of the screen falls on, among all those nodes.
void SceneHitTest(benchmark::State& state) {
    Board board;
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(board.world.input().HitTest(ScreenSize / 2));
}

/// Building the whole board from its layout, and destroying the one before.
void SceneBuildAndDestroy(benchmark::State& state) {
    Board board;
    for ([[maybe_unused]] auto run : state) {
        board.world.DestroyScene();
        board.world.Instantiate("Board");
    }
}

BENCHMARK(SceneUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneUpdateAndDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneBuildAndDestroy)->Unit(benchmark::kMicrosecond);

} // namespace
