#include "platform/Sdl/WindowRenderer.h"

#include "engine/Scene/Node.h"
#include "engine/Services/SpriteCatalog.h"
#include "platform/Headless/MemoryAssets.h"
#include "platform/Sdl/SdlFonts.h"
#include "platform/Sdl/SdlWindow.h"
#include "tests/support/PngBytes.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <memory>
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

// A sprite drawn from a coarser level of its page than its own comes sharper in a frame drawn again, once its own has
// come, and the window draws again for it even at rest. One drawn from a finer level, as a sprite shown smaller than
// the page that a larger one holds, is drawn nearly as well already: a screen at rest need not draw again for it.
TEST_F(WindowRendererTest, OnlyASpriteDrawnFromACoarserLevelThanItsOwnOwesASharperFrame) {
    assets.Add("atlases/Page.png",
               PngBytes(64, 64, [](int x, int y) { return 0xFF000000u | std::uint32_t(x * 4 + y); }));
    // Four times its page's size: the whole page at 512 across the screen, its half at 128.
    const Engine::SpriteInfo sprite{.page = "atlases/Page.png", .rect = {0, 0, 64, 64}, .size = {256, 256}};
    const auto drawnAt = [&](float size) {
        return Engine::DrawList{.items = {{Engine::QuadShape{&sprite, sprite.rect, {0, 0, size, size}},
                                           {},
                                           Engine::Color::White(),
                                           {0, 0, Engine::ScreenSize.x, Engine::ScreenSize.y}}}};
    };
    for (const auto& [what, first, then, owes] :
         {std::tuple{"drawn from the whole page, its half its own", 512.0f, 128.0f, false},
          std::tuple{"drawn from the half page, the whole its own", 128.0f, 512.0f, true}}) {
        WindowRenderer fresh{window.handle(), assets, fonts};
        fresh.StartWhile([](const std::stop_token&) {});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do fresh.Present(drawnAt(first));
        while ((fresh.owesFrame() || fresh.owesSharperFrame()) && std::chrono::steady_clock::now() < deadline);
        ASSERT_FALSE(fresh.owesFrame() || fresh.owesSharperFrame()) << what;
        for (int frame = 0; frame < 3; ++frame) {
            fresh.Present(drawnAt(then));
            EXPECT_FALSE(fresh.owesFrame()) << what;
            EXPECT_EQ(fresh.owesSharperFrame(), owes) << what;
        }
    }
}

// The processor draws the first frame while the card's renderer starts, and the card takes that frame whole: its pages
// go on the card in the frames after it, as what changes draws them, and need not be there before it shows. Here they
// are more than a frame may put on the card.
TEST(WindowRendererCardTest, AFrameDrawnAheadIsShownThoughItsPagesAreNotOnTheCard) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
    const SdlWindow window{"Test", WindowSize{1080, 1920}};
    {
        // Only where this machine has a card's renderer, or a stand-in for one.
        const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> card(
            SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_ACCELERATED), &SDL_DestroyRenderer);
        if (!card) GTEST_SKIP() << "no card: " << SDL_GetError();
    }
    constexpr int Side = 1024;
    MemoryAssets assets;
    assets.Add("atlases/Page.png",
               PngBytes(Side, Side, [](int x, int y) { return 0xFF000000u | std::uint32_t(x * 0x0305 + y); }));
    SdlFonts fonts;
    WindowRenderer renderer{window.handle(), assets, fonts};
    const Engine::SpriteInfo sprite{.page = "atlases/Page.png", .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const Engine::DrawList list{.items = {{Engine::QuadShape{&sprite, sprite.rect, {0, 0, Side, Side}},
                                           {},
                                           Engine::Color::White(),
                                           {0, 0, Engine::ScreenSize.x, Engine::ScreenSize.y}}}};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool isPlanned = false;
    while (!(isPlanned = renderer.PlanAhead(list)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(isPlanned);
    renderer.StartWhile([](const std::stop_token&) {});
    EXPECT_TRUE(renderer.PresentAhead(list));
    // The frames after it draw over it once its page is on the card.
    for (int frame = 0; frame < 10 && (renderer.Present(list), renderer.owesFrame()); ++frame) {
    }
    EXPECT_FALSE(renderer.owesFrame());
}

} // namespace
} // namespace Platform
