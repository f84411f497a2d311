/*
 * Builds a small world from layout text, so that a test can check what it draws and where. A test
 * calls Build, lets time pass with Frames and reads the outcome from Drawn. The matchers then
 * compare points and rectangles with a small tolerance.
 */
#pragma once

#include "engine/Scene/DrawList.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"
#include "platform/Headless/MemoryAssets.h"
#include "tests/support/TestLoop.h"

#include <gmock/gmock.h>

namespace Engine {

/// A world with layouts written in the test, and the sprites "A", "B", "C" (100 pixels square) and "Panel" (sliced).
class TestWorld : public testing::Test {
protected:
    Node& Build(std::string xml) {
        world.layouts().Define("Test", std::move(xml));
        return world.Instantiate("Test");
    }

    void Frames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) world.Advance(1.f / 60);
    }

    std::vector<DrawItem> Drawn() {
        DrawList list;
        world.BuildDrawList(list);
        return list.items;
    }

    static Platform::MemoryAssets Assets() {
        Platform::MemoryAssets assets;
        assets.Add("sprites.json", R"({
            "A": {"page": "p", "atlas": "t", "rect": [0, 0, 100, 100]},
            "B": {"page": "p", "atlas": "t", "rect": [100, 0, 100, 100]},
            "C": {"page": "p", "atlas": "t", "rect": [200, 0, 100, 100]},
            "Panel": {"page": "p", "atlas": "t", "rect": [0, 100, 100, 100], "border": [10, 20, 30, 40]}})");
        return assets;
    }

    // Members are constructed from the top down: the loop takes the log, the sprites take the
    // assets, and the world takes all but the log. The order has to stay.
    TestLog log;
    FrameLoop loop{log};
    Platform::MemoryAssets assets = Assets();
    SpriteCatalog sprites{assets};
    World world{loop, assets, sprites, Random(1)};
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // The tolerance is on the distance, not on each coordinate: 0.008 off in both x and y is about
    // 0.011, and fails.
    return Distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

MATCHER_P4(Covers, x, y, width, height, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height << ")";
    // The size is compared as if it were a point, with the same tolerance.
    return testing::Matches(IsAt(x, y))(arg.min()) && testing::Matches(IsAt(width, height))(arg.size());
}

} // namespace Engine
