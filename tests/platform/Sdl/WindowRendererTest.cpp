#include "platform/Sdl/WindowRenderer.h"

#include "engine/Scene/Node.h"
#include "engine/Services/SpriteCatalog.h"
#include "platform/Headless/MemoryAssets.h"
#include "platform/Sdl/CardTargets.h"
#include "platform/Sdl/SdlFonts.h"
#include "platform/Sdl/SdlWindow.h"
#include "tests/support/HeapHighWater.h"
#include "tests/support/PngBytes.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <tuple>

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

/// A window of the given size drawn by the card's renderer, where this machine has one or a stand-in for one.
struct WindowRendererCardTest : testing::Test {
    static std::unique_ptr<SdlWindow> CardWindow(WindowSize size) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
        auto window = std::make_unique<SdlWindow>("Test", size);
        const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> card(
            SDL_CreateRenderer(window->handle(), -1, SDL_RENDERER_ACCELERATED), &SDL_DestroyRenderer);
        return card ? std::move(window) : nullptr;
    }

    /// A page of a megapixel, and a frame that draws the whole of it at its own size in a window of the reference size:
    /// 2 Mpx to put on the card, as its texture and its rows each count, more than a few milliseconds pay for.
    Engine::DrawList AddLargePage() {
        assets.Add("atlases/Page.png", LargePageBytes());
        return LargePageAt(0);
    }
    static const std::string& LargePageBytes() {
        static const std::string bytes =
            PngBytes(Side, Side, [](int x, int y) { return 0xFF000000u | std::uint32_t(x * 0x0305 + y); });
        return bytes;
    }
    /// The frame with the page moved right by `x`.
    Engine::DrawList LargePageAt(float x) const {
        return {.items = {{Engine::QuadShape{&largeSprite, largeSprite.rect, {x, 0, Side, Side}},
                           {},
                           Engine::Color::White(),
                           {0, 0, Engine::ScreenSize.x, Engine::ScreenSize.y}}}};
    }

    /// Plans the frame ahead once its pages have come, starts the card and shows the frame.
    static void ShowDrawnAhead(WindowRenderer& renderer, const Engine::DrawList& list) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool isPlanned = false;
        while (!(isPlanned = renderer.PlanAhead(list)) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(isPlanned);
        renderer.StartWhile([](const std::stop_token&) {});
        EXPECT_TRUE(renderer.PresentAhead(list));
    }

    /// What the window shows, read back from its card.
    static std::vector<std::uint32_t> Shown(const SdlWindow& window) {
        SDL_Renderer* card = SDL_GetRenderer(window.handle());
        int width = 0, height = 0;
        EXPECT_EQ(SDL_GetRendererOutputSize(card, &width, &height), 0);
        std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
        EXPECT_EQ(SDL_RenderReadPixels(card, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4), 0);
        return pixels;
    }

    /// The next frame has time left for less than the large page, as one after a long present, or for `time`: the same
    /// time however long the frames before took to draw, which a loaded machine makes many times longer.
    static void EndSoon(WindowRenderer& renderer, std::chrono::microseconds time = LittleTime) {
        const auto now = std::chrono::steady_clock::now();
        renderer.SetClock([now] { return now; });
        renderer.SetFrameEnd(now + WindowRenderer::FrameTimeKept + time);
    }

    static constexpr int Side = 1024;
    /// Time for the large page's texture and most of its rows, but not the whole of it.
    static constexpr auto LittleTime = std::chrono::milliseconds{7};

    MemoryAssets assets;
    SdlFonts fonts;
    const Engine::SpriteInfo largeSprite{.page = "atlases/Page.png", .rect = {0, 0, Side, Side}, .size = {Side, Side}};
};

// The processor draws the first frame while the card's renderer starts, and the card takes that frame whole: its pages
// go on the card in the frames after it, as what changes draws them, and need not be there before it shows.
TEST_F(WindowRendererCardTest, AFrameDrawnAheadIsShownThoughItsPagesAreNotOnTheCard) {
    const std::unique_ptr<SdlWindow> window = CardWindow({1080, 1920});
    if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
    const Engine::DrawList list = AddLargePage();
    WindowRenderer renderer{window->handle(), assets, fonts};
    ShowDrawnAhead(renderer, list);
    // The frames after it draw over it once its page is on the card.
    for (int frame = 0; frame < 10 && (renderer.Present(list), renderer.owesFrame()); ++frame) {
    }
    EXPECT_FALSE(renderer.owesFrame());
}

// The window loses its first picture as it shows, and the card still holds it: shown again, it puts nothing on the
// card. A frame that draws the page again, as the sprite moves, with time for less than the page, is held while the
// page goes there, where the whole page went there in that one frame, and so is the next, whose drawing leaves it no
// time for the rows left: no frame puts more than its time pays for, a held one neither, though it
// draws nothing, since the work done in it before has spent the rest of its time.
TEST_F(WindowRendererCardTest, TheFramesAfterOneDrawnAheadPutOnTheCardNoMoreThanTheirTimePaysFor) {
    const std::unique_ptr<SdlWindow> window = CardWindow({1080, 1920});
    if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
    AddLargePage();
    constexpr std::size_t TimelyPixels = WindowRenderer::PixelsPaidFor(LittleTime);
    static_assert(TimelyPixels < 2 * std::size_t{Side} * Side);
    for (const auto& [what, step, framesHeld] :
         {std::tuple{"shown again", 0.0f, 0}, std::tuple{"the sprite moving", 4.0f, 2}}) {
        WindowRenderer renderer{window->handle(), assets, fonts};
        ShowDrawnAhead(renderer, LargePageAt(0));
        renderer.ShowAgain();
        int held = 0;
        for (int frame = 1; frame <= 6; ++frame) {
            EndSoon(renderer);
            renderer.Present(LargePageAt(step * float(frame)));
            EXPECT_LE(renderer.pixelsPutOnCard(), TimelyPixels) << what << ", frame " << frame;
            held += renderer.owesFrame() ? 1 : 0;
        }
        EXPECT_EQ(held, framesHeld) << what;
        EXPECT_FALSE(renderer.owesFrame()) << what;
    }
}

// A frame that draws the whole window, as a screen's first, spends milliseconds on the drawing alone. The pages that it
// lacks go on the card as it draws only where its time pays for them and the drawing both: with time for the page but
// not for the drawing besides, it is held while the page goes there, and the frame after it draws with nothing to put
// there, where it put the page there and ran over its time by the drawing. A page of glyphs counts as any, the first
// among them, which has no texture cleared ahead to take.
TEST_F(WindowRendererCardTest, AFrameThatDrawsPutsItsPagesOnTheCardOnlyWhereItsTimePaysForThemAndTheDrawingBoth) {
    constexpr int Width = 1080, Height = 1920;
    const std::unique_ptr<SdlWindow> window = CardWindow({Width, Height});
    if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
    AddLargePage();
    const Engine::Rect screen{0, 0, Engine::ScreenSize.x, Engine::ScreenSize.y};
    const Engine::DrawList text{
        .items = {
            {Engine::GlyphShape{.glyph = fonts.Find(U'W', Engine::FontWeight::Heavy), .pen = {100, 1000}, .size = 200},
             {},
             Engine::Color::White(),
             screen}}};
    // Its texture and its rows, as a page of glyphs of the same size too.
    constexpr std::size_t Page = 2 * std::size_t{Side} * Side;
    // The window's fill and the page over it, and a row and a column more where the page's edges fall between pixels.
    constexpr std::size_t Drawing =
        WindowRenderer::CostOfDrawing(std::size_t{Width} * Height + std::size_t{Side + 1} * (Side + 1));
    const auto timeFor = [](std::size_t pixels) {
        return std::chrono::microseconds(pixels * 1000 / WindowRenderer::PixelsOnCardAMillisecond + 1);
    };
    for (const auto& [what, list] : {std::pair{"a page", LargePageAt(0)}, std::pair{"a page of glyphs", text}}) {
        for (const auto& [time, framesHeld] : {std::pair{timeFor(Page + Drawing), 0}, std::pair{timeFor(Page), 1}}) {
            WindowRenderer renderer{window->handle(), assets, fonts};
            ShowDrawnAhead(renderer, list);
            // As after a card's reset: the next frame is drawn whole, and the page is not on the card.
            renderer.Forget();
            int held = 0;
            for (int frame = 0; frame < 5; ++frame) {
                EndSoon(renderer, time);
                renderer.Present(list);
                const std::size_t drawing =
                    renderer.owesFrame() ? 0 : WindowRenderer::CostOfDrawing(renderer.pixelsDrawn());
                EXPECT_LE(renderer.pixelsPutOnCard() + drawing, WindowRenderer::PixelsPaidFor(time))
                    << what << ", " << time.count() << " us, frame " << frame;
                if (!renderer.owesFrame()) break;
                ++held;
            }
            EXPECT_FALSE(renderer.owesFrame()) << what << ", " << time.count() << " us";
            EXPECT_EQ(held, framesHeld) << what << ", " << time.count() << " us";
        }
    }
}

// A page of glyphs that the card holds already puts there, as the frame draws it, the rows of the glyphs new to it:
// they count beside a page that the frame lacks and its drawing, so that a frame with time for those two alone is held
// while the page and the rows go there, where it put them there as it drew and ran over its time by the rows.
TEST_F(WindowRendererCardTest, TheRowsOfNewGlyphsCountBesideThePagesThatAFrameLacks) {
    const std::unique_ptr<SdlWindow> window = CardWindow({540, 960});
    if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
    AddLargePage();
    const Engine::Rect screen{0, 0, Engine::ScreenSize.x, Engine::ScreenSize.y};
    const auto glyph = [&](char32_t letter, Engine::Vec2 pen, float size) {
        return Engine::DrawItem{
            Engine::GlyphShape{.glyph = fonts.Find(letter, Engine::FontWeight::Heavy), .pen = pen, .size = size},
            {},
            Engine::Color::White(),
            screen};
    };
    const Engine::DrawList before{.items = {glyph(U'W', {100, 1000}, 200)}};
    // Moved, it is drawn in part, on the canvas, which then holds the frame.
    const Engine::DrawList moved{.items = {glyph(U'W', {104, 1000}, 200)}};
    Engine::DrawList after = LargePageAt(0);
    after.items.push_back(moved.items.front());
    for (const char32_t letter : std::u32string_view{U"ABCDEF"})
        after.items.push_back(glyph(letter, {100 + 150 * float(letter - U'A'), 1500}, 100));
    // In a window of half the reference size, the page's level of half its side, its texture and its rows.
    constexpr std::size_t Page = 2 * std::size_t{Side / 2} * (Side / 2);
    // The drawing of the frame that shows the page and the glyphs, found by drawing it with time for all.
    std::size_t drawing = 0;
    for (const bool withTime : {false, true}) {
        WindowRenderer renderer{window->handle(), assets, fonts};
        ShowDrawnAhead(renderer, before);
        // The page of glyphs goes on the card with the first frame drawn whole, and then the large page is read.
        renderer.Forget();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (const Engine::DrawList* list : {&before, &moved}) {
            do {
                renderer.Present(*list);
            } while (renderer.owesFrame() && std::chrono::steady_clock::now() < deadline);
            ASSERT_FALSE(renderer.owesFrame());
        }
        const Engine::SpriteInfo* const sprites[] = {&largeSprite};
        while (!renderer.pictures().AreReady(sprites) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto time =
            std::chrono::microseconds((Page + drawing) * 1000 / WindowRenderer::PixelsOnCardAMillisecond + 1);
        int held = 0;
        for (int frame = 0; frame < 5; ++frame) {
            if (withTime) EndSoon(renderer, time);
            renderer.Present(after);
            if (!withTime) {
                if (renderer.owesFrame()) continue;
                drawing = WindowRenderer::CostOfDrawing(renderer.pixelsDrawn());
                break;
            }
            const std::size_t drawn = renderer.owesFrame() ? 0 : WindowRenderer::CostOfDrawing(renderer.pixelsDrawn());
            EXPECT_LE(renderer.pixelsPutOnCard() + drawn, WindowRenderer::PixelsPaidFor(time))
                << "frame " << frame << ", put " << renderer.pixelsPutOnCard() << ", drawing " << drawn;
            if (!renderer.owesFrame()) break;
            ++held;
        }
        EXPECT_FALSE(renderer.owesFrame());
        if (withTime) EXPECT_EQ(held, 1);
    }
    EXPECT_GT(drawing, 0u);
}

// Frames held for their pages show nothing, and the one that shows at last must give the window the very picture of
// the same frame drawn whole, whatever came between: the sprite moving on, standing where it was held, or going back.
// The frames have time for less than the page, so that the first that moves the sprite is held.
TEST_F(WindowRendererCardTest, TheFrameShownAfterFramesHeldForTheirPagesIsTheWholeFrame) {
    const std::unique_ptr<SdlWindow> window = CardWindow({1080, 1920});
    if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
    AddLargePage();
    for (const auto& [what, then] : {std::pair{"moving on", 8.0f}, {"standing", 4.0f}, {"going back", 0.0f}}) {
        WindowRenderer renderer{window->handle(), assets, fonts};
        ShowDrawnAhead(renderer, LargePageAt(0));
        renderer.ShowAgain();
        EndSoon(renderer);
        renderer.Present(LargePageAt(4));
        EXPECT_TRUE(renderer.owesFrame()) << what;
        for (int frame = 0;
             frame < 10 && (EndSoon(renderer), renderer.Present(LargePageAt(then)), renderer.owesFrame()); ++frame) {
        }
        ASSERT_FALSE(renderer.owesFrame()) << what;
        const std::vector<std::uint32_t> afterHeld = Shown(*window);
        renderer.Forget();
        renderer.Present(LargePageAt(then));
        ASSERT_FALSE(renderer.owesFrame()) << what;
        EXPECT_TRUE(afterHeld == Shown(*window)) << what;
    }
}

// A card whose device is reset loses every texture, the pages' among them: they go there again, within the frames'
// allowance, where they had counted as there and their pictures would never have come back. The page, whose pixels went
// once the card held it, is read again, and the window shows the same picture as before.
TEST_F(WindowRendererCardTest, ALostCardGetsItsPagesAgainWithinTheFramesAllowance) {
    const std::unique_ptr<SdlWindow> window = CardWindow({1080, 1920});
    if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
    const Engine::DrawList list = AddLargePage();
    WindowRenderer renderer{window->handle(), assets, fonts};
    renderer.StartWhile([](const std::stop_token&) {});
    const auto showAll = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::size_t put = 0;
        do {
            renderer.Present(list);
            EXPECT_LE(renderer.pixelsPutOnCard(), WindowRenderer::PixelsOnCardAFrame);
            put += renderer.pixelsPutOnCard();
        } while (renderer.owesFrame() && std::chrono::steady_clock::now() < deadline);
        EXPECT_FALSE(renderer.owesFrame());
        return put;
    };
    constexpr std::size_t WholePage = 2 * std::size_t{Side} * Side;
    EXPECT_GE(showAll(), WholePage);
    const std::vector<std::uint32_t> before = Shown(*window);

    renderer.LoseCard();
    EXPECT_GE(showAll(), WholePage) << "its texture and its rows again";
    EXPECT_TRUE(before == Shown(*window));
}

// A frame that changes the whole window and the next, which changes only a part of it, must give what stays the same
// pixels, or its edges flicker from the one to the next. Drawn straight to the window, which counts its rows from the
// bottom, a whole frame parted from one drawn on the canvas, a target that counts them from the top, at edges through
// the pixels' middles: in a window of half the reference size, those at odd reference pixels, as the soft top and
// bottom rows of a pill.
TEST_F(WindowRendererCardTest, AFrameDrawnWholeHasThePixelsOfTheSameFrameDrawnInPart) {
    constexpr int Width = 540, Height = 960;
    const std::unique_ptr<SdlWindow> window = CardWindow({Width, Height});
    if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
    // Soft in its top and bottom rows, as the pills of the store's bar, the bargain's timer and the stage button.
    assets.Add("atlases/Page.png",
               PngBytes(16, 8, [](int, int y) { return y == 0 || y == 7 ? 0x60606060u : 0xFFFFFFFFu; }));
    const Engine::SpriteInfo sprite{.page = "atlases/Page.png", .rect = {0, 0, 16, 8}, .size = {16, 8}};
    const Engine::Rect screen{0, 0, Engine::ScreenSize.x, Engine::ScreenSize.y};
    const auto frame = [&](Engine::Color marker) {
        return Engine::DrawList{
            .background = {0.1f, 0.2f, 0.3f, 1},
            .items = {{Engine::QuadShape{&sprite, sprite.rect, {101, 1001, 600, 62}}, {}, {1, 0.8f, 0.4f, 1}, screen},
                      {Engine::QuadShape{nullptr, {}, {601, 201, 300, 101}}, {}, {0.5f, 0.5f, 0.5f, 0.5f}, screen},
                      // The card keeps corners to a 256th of a pixel: within that of a middle is on it.
                      {Engine::QuadShape{nullptr, {}, {41, 1601.002f, 400, 99.996f}}, {}, {0, 0.4f, 0, 0.4f}, screen},
                      {Engine::QuadShape{nullptr, {}, {0, 0, 20, 20}}, {}, marker, screen}}};
    };
    const Engine::DrawList red = frame({1, 0, 0, 1}), green = frame({0, 1, 0, 1});
    WindowRenderer renderer{window->handle(), assets, fonts};
    renderer.StartWhile([](const std::stop_token&) {});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do renderer.Present(red);
    while ((renderer.owesFrame() || renderer.owesSharperFrame()) && std::chrono::steady_clock::now() < deadline);
    ASSERT_FALSE(renderer.owesFrame() || renderer.owesSharperFrame());

    renderer.Forget();
    renderer.Present(red);
    const std::vector<std::uint32_t> whole = Shown(*window);
    // Only the marker changes, in the bottom left corner: the frame is drawn in part.
    renderer.Present(green);
    const std::vector<std::uint32_t> inPart = Shown(*window);
    std::vector<int> rowsApart;
    for (int y = 0; y < Height - 10; ++y)
        if (!std::equal(whole.begin() + y * Width, whole.begin() + (y + 1) * Width, inPart.begin() + y * Width))
            rowsApart.push_back(y);
    EXPECT_THAT(rowsApart, testing::IsEmpty());
}

// A frame of hundreds of plain rectangles, each in a clip of its own, as the areas of a frame drawn in part and the
// lists that scroll make: the card's stand-in keeps a block of 64 KiB for each change of clip as for one of texture,
// and all of them together held 24 MiB of the heap at once.
TEST_F(WindowRendererCardTest, AFrameOfHundredsOfClipsHoldsLittleOfTheHeapAtOnce) {
    const std::unique_ptr<SdlWindow> window = CardWindow({540, 960});
    if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
    const auto rectangles = [](int count) {
        Engine::DrawList list{.background = {0.1f, 0.2f, 0.3f, 1}};
        for (int item = 0; item < count; ++item) {
            const Engine::Rect area{float(item % 30 * 36), float(item / 30 * 36), 32, 32};
            list.items.push_back({Engine::QuadShape{nullptr, {}, area}, {}, {0.5f, float(item % 2), 0, 1}, area});
        }
        return list;
    };
    WindowRenderer renderer{window->handle(), assets, fonts};
    renderer.StartWhile([](const std::stop_token&) {});
    if (!CardTargets::IsStandIn(SDL_GetRenderer(window->handle())))
        GTEST_SKIP() << "Only the card's stand-in keeps its lists in the process.";
    // The first frames make what the renderer keeps for good, and leave little room in the heap that a later frame
    // could take without growing it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do renderer.Present(rectangles(2));
    while (renderer.owesFrame() && std::chrono::steady_clock::now() < deadline);
    ASSERT_FALSE(renderer.owesFrame());
    renderer.Forget();
    const Engine::DrawList list = rectangles(384);
    EXPECT_LT(HeapHighWater::During([&] { renderer.Present(list); }), std::size_t{4} << 20);
}

// A frame held for its pages shows nothing, and the screen stands still until they are on the card: it puts there what
// the time left to it pays for, as any frame, since the work done in it before has spent the rest. Here the page is
// less than a whole frame's time pays for, but not beside the drawing of the whole window: the first frame to draw it
// is held while it goes there, and the next shows. Frames over before they put pages there, as on a machine too busy
// for any to have time, are held a few frames, and then put a part of a whole frame's worth there all the same, so
// that the screen still shows, where such a frame ran over by a whole frame's.
TEST_F(WindowRendererCardTest, AFrameHeldForItsPagesPutsThereWhatItsTimeLeftPaysForAndAtLastAPartAllTheSame) {
    const std::unique_ptr<SdlWindow> window = CardWindow({1080, 1920});
    if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
    const Engine::DrawList list = AddLargePage();
    using Clock = std::chrono::steady_clock;
    struct Case {
        const char* what;
        std::optional<Clock::duration> frameEnd;
        int framesHeld;
        std::size_t mostAFrame;
    };
    // The texture alone in a frame, and then its rows, which the part pays for whole, a row's copy costing less than
    // its making.
    constexpr int HeldAllTheSame = 2;
    for (const auto& [what, frameEnd, framesHeld, mostAFrame] :
         {Case{"no frame end", {}, 1, WindowRenderer::PixelsOnCardAFrame},
          Case{"frames over before they put pages there", -std::chrono::seconds(1),
               CardBudget::FramesShortOfTime + HeldAllTheSame,
               // The part, or the page's texture alone, which is larger.
               std::max(WindowRenderer::PixelsOnCardAFrame / CardBudget::PartPutAllTheSame,
                        CardBudget(0, WindowRenderer::CardRates).CostOfMaking(std::size_t{Side} * Side))}}) {
        WindowRenderer renderer{window->handle(), assets, fonts};
        ASSERT_TRUE(renderer.PlanAhead({})) << what;
        renderer.StartWhile([](const std::stop_token&) {});
        ASSERT_TRUE(renderer.PresentAhead({})) << what;
        // Frames held while the page is read, and then those held with it here, until one shows.
        int heldWithPage = 0;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        for (;;) {
            if (frameEnd) renderer.SetFrameEnd(Clock::now() + *frameEnd);
            renderer.Present(list);
            EXPECT_LE(renderer.pixelsPutOnCard(), mostAFrame) << what << ", frame " << heldWithPage;
            if (!renderer.owesFrame() || Clock::now() > deadline) break;
            heldWithPage += renderer.isLoadingPictures() ? 0 : 1;
        }
        EXPECT_FALSE(renderer.owesFrame()) << what;
        EXPECT_EQ(heldWithPage, framesHeld) << what;
    }
}

// The stand-in for a card makes a texture slower than it copies rows into one: in the game's own frames, 4.2 ms a Mpx
// at the 90th percentile, and up to 4.8 in the frames that made a page's texture with the time left after their
// present, against 2.5 for rows. Charged alike at 3.8 ms a Mpx, a frame with time for the texture at that rate and a
// few rows made it and ran over; now it waits for a frame with time for it at the slowest rate measured, and that frame
// makes it.
TEST_F(WindowRendererCardTest, AFrameMakesAPagesTextureOnlyWithTimeForItAtTheRateThatMakingTakes) {
    const std::unique_ptr<SdlWindow> window = CardWindow({1080, 1920});
    if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
    const Engine::DrawList list = AddLargePage();
    constexpr double PageMpx = double(Side) * Side / 1e6;
    const auto timeAt = [](double millisecondsAMpx) {
        return std::chrono::microseconds(std::int64_t(millisecondsAMpx * PageMpx * 1000));
    };
    for (const auto& [what, time, makes] : {std::tuple{"time for it at 4.2 ms a Mpx", timeAt(4.2), false},
                                            std::tuple{"time for it at 4.8 ms a Mpx", timeAt(4.8), true}}) {
        WindowRenderer renderer{window->handle(), assets, fonts};
        ASSERT_TRUE(renderer.PlanAhead({})) << what;
        renderer.StartWhile([](const std::stop_token&) {});
        ASSERT_TRUE(renderer.PresentAhead({})) << what;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            EndSoon(renderer, time);
            renderer.Present(list);
        } while (renderer.isLoadingPictures() && std::chrono::steady_clock::now() < deadline);
        // The first frame with the page here: held for it, since its time pays for no more than the texture.
        EXPECT_TRUE(renderer.owesFrame()) << what;
        EXPECT_EQ(renderer.pixelsPutOnCard() > 0, makes) << what;
    }
}

// The window plans what a frame puts on the card at the rates at which the frame's budget then charges it: the frame
// after the one that made a page's texture draws it and puts its rows there, where they fit in a frame's allowance
// beside its drawing at those rates. Here those of a page of 4 Mpx, 3.1 Mpx at three quarters of a pixel each, in a
// window of half the reference size, whose copy to the window the drawing counts; charged a pixel each, 4.2 Mpx were
// more than a frame's 3.8, and that frame was held too while they went there.
TEST_F(WindowRendererCardTest, TheFrameAfterAPagesTextureIsPlannedAtTheRatesOfItsBudget) {
    const std::unique_ptr<SdlWindow> window = CardWindow({540, 960});
    if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
    constexpr int Large = 2 * Side;
    assets.Add("atlases/Large.png",
               PngBytes(Large, Large, [](int x, int y) { return 0xFF000000u | std::uint32_t(x * 0x0305 + y); }));
    // A corner of the page, which the frame draws from the whole page: at twice its size on the reference screen.
    const Engine::SpriteInfo corner{.page = "atlases/Large.png", .rect = {0, 0, 64, 64}, .size = {128, 128}};
    const Engine::DrawList list{.items = {{Engine::QuadShape{&corner, corner.rect, {0, 0, 128, 128}},
                                           {},
                                           Engine::Color::White(),
                                           {0, 0, Engine::ScreenSize.x, Engine::ScreenSize.y}}}};
    const CardBudget rates(0, WindowRenderer::CardRates);
    constexpr std::size_t Pixels = std::size_t{Large} * Large;
    ASSERT_GT(Pixels, WindowRenderer::PixelsOnCardAFrame);
    ASSERT_LT(rates.CostOfCopying(Pixels), WindowRenderer::PixelsOnCardAFrame);
    // Time for its texture, which is made in a frame of its own.
    const auto time =
        std::chrono::microseconds(rates.CostOfMaking(Pixels) * 1000 / WindowRenderer::PixelsOnCardAMillisecond + 1);
    WindowRenderer renderer{window->handle(), assets, fonts};
    ASSERT_TRUE(renderer.PlanAhead({}));
    renderer.StartWhile([](const std::stop_token&) {});
    ASSERT_TRUE(renderer.PresentAhead({}));
    // Frames held while the page is read, and then those held with it here, until one shows.
    int heldWithPage = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        EndSoon(renderer, time);
        renderer.Present(list);
        EXPECT_LE(renderer.pixelsPutOnCard(), WindowRenderer::PixelsPaidFor(time)) << "frame " << heldWithPage;
        if (!renderer.owesFrame() || std::chrono::steady_clock::now() > deadline) break;
        heldWithPage += renderer.isLoadingPictures() ? 0 : 1;
    }
    EXPECT_FALSE(renderer.owesFrame());
    EXPECT_EQ(heldWithPage, 1) << "the frame that made its texture";
    EXPECT_EQ(renderer.pixelsPutOnCard(), rates.CostOfCopying(Pixels)) << "its rows, as the frame drew it";
}

// After a first picture drawn ahead, the frames that draw the whole window again, as its sprites move, are held while
// the pages that it drew go on the card: each held frame puts there what a whole frame's time pays for, so that the
// start stands still only as long as the pages take at that pace. Here four pages of 2 Mpx each, their textures and
// their rows, take two held frames, and the frame that shows puts the rest there.
TEST_F(WindowRendererCardTest, TheFramesHeldForThePagesOfOneDrawnAheadEachPutAWholeFramesWorth) {
    const std::unique_ptr<SdlWindow> window = CardWindow({1080, 1920});
    if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
    constexpr int Pages = 4;
    std::vector<Engine::SpriteInfo> sprites;
    for (int page = 0; page < Pages; ++page) {
        const std::string path = "atlases/Page" + std::to_string(page) + ".png";
        assets.Add(path, LargePageBytes());
        sprites.push_back({.page = path, .rect = {0, 0, Side, Side}, .size = {Side, Side}});
    }
    const auto frameAt = [&](float x) {
        Engine::DrawList list;
        for (int page = 0; page < Pages; ++page)
            list.items.push_back({Engine::QuadShape{&sprites[std::size_t(page)],
                                                    sprites[std::size_t(page)].rect,
                                                    {x + float(page % 2) * 56, float(page / 2) * 896, Side, Side}},
                                  {},
                                  Engine::Color::White(),
                                  {0, 0, Engine::ScreenSize.x, Engine::ScreenSize.y}});
        return list;
    };
    WindowRenderer renderer{window->handle(), assets, fonts};
    ShowDrawnAhead(renderer, frameAt(0));
    renderer.ShowAgain();
    int held = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        renderer.Present(frameAt(4.0f * float(frame)));
        EXPECT_LE(renderer.pixelsPutOnCard(), WindowRenderer::PixelsOnCardAFrame) << "frame " << frame;
        if (!renderer.owesFrame()) continue;
        ++held;
        EXPECT_GT(renderer.pixelsPutOnCard(), WindowRenderer::PixelsOnCardAFrame - Side) << "to a row, frame " << frame;
    }
    EXPECT_FALSE(renderer.owesFrame());
    EXPECT_EQ(held, 2);
}

// A screen waits hidden until the pages that it lacks fit in a frame's allowance beside the drawing of its first frame,
// which draws the whole window, at the size that the window has then: its first frame then draws them, where it was
// held once rows that fitted the allowance alone had stopped the wait. Here the rows of a page of 4 Mpx, which go there
// a part a frame, in a window that opened at its size or at half of it and grew.
TEST_F(WindowRendererCardTest, AScreenThatWaitedHiddenForItsPagesShowsItsFirstFrameUnheld) {
    constexpr int Large = 2 * Side;
    assets.Add("atlases/Large.png",
               PngBytes(Large, Large, [](int x, int y) { return 0xFF000000u | std::uint32_t(x * 0x0305 + y); }));
    // A corner of the page over the whole screen, which the frame draws from the whole page.
    const Engine::SpriteInfo corner{.page = "atlases/Large.png", .rect = {0, 0, 64, 64}, .size = {64, 64}};
    const std::vector<const Engine::SpriteInfo*> sprites{&corner};
    const Engine::Rect screen{0, 0, Engine::ScreenSize.x, Engine::ScreenSize.y};
    const Engine::DrawList list{
        .items = {{Engine::QuadShape{&corner, corner.rect, screen}, {}, Engine::Color::White(), screen}}};
    for (const auto& [what, opening] : {std::pair{"opened at its size", WindowSize{1080, 1920}},
                                        {"opened at half and grown", WindowSize{540, 960}}}) {
        const std::unique_ptr<SdlWindow> window = CardWindow(opening);
        if (!window) GTEST_SKIP() << "no card: " << SDL_GetError();
        WindowRenderer renderer{window->handle(), assets, fonts};
        ASSERT_TRUE(renderer.PlanAhead({}));
        renderer.StartWhile([](const std::stop_token&) {});
        ASSERT_TRUE(renderer.PresentAhead({}));
        SDL_SetWindowSize(window->handle(), 1080, 1920);
        renderer.Present({});
        int hidden = 0, held = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            EndSoon(renderer, std::chrono::milliseconds(30));
            if (!renderer.pictures().AreReady(sprites)) {
                ++hidden;
                renderer.PutPagesOnCard();
            } else {
                renderer.Present(list);
                if (!renderer.owesFrame()) break;
                ++held;
            }
            if (std::chrono::steady_clock::now() > deadline) break;
        }
        EXPECT_FALSE(renderer.owesFrame()) << what;
        EXPECT_GT(hidden, 1) << what << ": the page goes there a part a frame";
        EXPECT_EQ(held, 0) << what << ", after " << hidden << " frames hidden";
    }
}

} // namespace
} // namespace Platform
