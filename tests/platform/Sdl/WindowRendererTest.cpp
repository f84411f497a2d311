#include "platform/Sdl/WindowRenderer.h"

#include "platform/Headless/MemoryAssets.h"
#include "platform/Sdl/SdlFonts.h"
#include "platform/Sdl/SdlWindow.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

namespace Platform {
namespace {

bool IsShown(const SdlWindow& window) {
    return (SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_SHOWN) != 0;
}

struct WindowRendererTest : testing::Test {
    static SdlWindow DummyWindow() {
        ::setenv("SDL_VIDEODRIVER", "dummy", /*replace=*/1);
        return {"Test", WindowSize{270, 480}};
    }

    SdlWindow window = DummyWindow();
    MemoryAssets assets;
    SdlFonts fonts;
    WindowRenderer renderer{window.handle(), assets, fonts};
};

// Starting the renderer may make the window again: one shown before would take a close that nobody answers.
TEST_F(WindowRendererTest, TheWorkRunsElsewhereUntilTheRendererHasStartedAndOnlyThenDoesTheWindowShow) {
    EXPECT_FALSE(IsShown(window));
    std::thread::id worker;
    renderer.StartWhile([&](const std::stop_token& started) {
        worker = std::this_thread::get_id();
        while (!started.stop_requested()) std::this_thread::yield();
    });
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(IsShown(window));

    EXPECT_THROW(renderer.StartWhile([](const std::stop_token&) { throw std::runtime_error("no game"); }),
                 std::runtime_error);
}

// A window without a card's renderer draws every frame by the processor anyway: the first one is drawn there as usual.
TEST_F(WindowRendererTest, AFrameDrawnAheadIsDrawnAsUsualWhereThereIsNoCard) {
    Engine::DrawList list;
    EXPECT_TRUE(renderer.PlanAhead(list));
    renderer.StartWhile([](const std::stop_token&) {});
    EXPECT_FALSE(renderer.PresentAhead(list));
    renderer.Present(list);
    EXPECT_FALSE(renderer.owesFrame());
}

} // namespace
} // namespace Platform
