/*
 * Hands hand-built SDL events straight to SdlEvents and checks both of its outcomes: pointers,
 * keys and text that reach the world's Input, and the flags that a caller polls for redraws,
 * player input and lost graphics state. The fixture's helpers fill in one event each, and
 * subscribers append what arrives to a shared list, whose order the tests compare. A flag is
 * cleared by taking it, so the order of the Take calls matters.
 */
#include "platform/Sdl/SdlEvents.h"

#include "engine/Core/Format.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"
#include "platform/Headless/MemoryAssets.h"
#include "platform/Sdl/SdlWindow.h"
#include "tests/support/TestLoop.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Engine;
using testing::ElementsAre;

MemoryAssets NoSprites() {
    MemoryAssets assets;
    assets.Add("sprites.json", "{}");
    return assets;
}

/// The picture is 270 x 480, between bars 165 wide.
SdlWindow WideWindow() {
    ::setenv("SDL_VIDEODRIVER", "dummy", /*replace=*/1);
    // The variable must be set before the window is built, as SDL reads it when its video starts;
    // the dummy driver needs no display.
    return {"Test", WindowSize{600, 480}};
}

struct SdlEventsTest : testing::Test, TestLoop {
    void Mouse(Uint8 state, int x, int y) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        events.Handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}});
    }
    void Finger(Uint32 type, SDL_FingerID id) {
        // SDL gives finger positions as fractions of the window, so this is pixel (300, 120) of
        // 600 x 480.
        events.Handle({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}});
    }
    void Window(Uint8 event) { events.Handle({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }
    void Key(SDL_Keycode code, Uint16 modifiers, Uint8 repeat) {
        events.Handle({.key = {.type = SDL_KEYDOWN,
                               .state = SDL_PRESSED,
                               .repeat = repeat,
                               .keysym = {.sym = code, .mod = modifiers}}});
    }

    // Members are built in this order, and later ones are given earlier ones: the catalogue needs
    // the assets, the world both, and the events the window and input.
    MemoryAssets assets = NoSprites();
    SpriteCatalog sprites{assets};
    World world{loop, assets, sprites, Random(1)};
    Input& input = world.input();
    SdlWindow window = WideWindow();
    SdlEvents events{window, input};
    std::vector<std::string> seen;
};

TEST_F(SdlEventsTest, MouseAndFingersArriveInReferencePixelsWithTheLowestFreeId) {
    const Subscription watch = input.onPointerDown().Subscribe([&](const PointerEvent& event) {
        seen.push_back(Format("{0} at {1} {2}", event.pointerId, event.position.x, event.position.y));
    });
    events.Handle({.motion = {.type = SDL_MOUSEMOTION, .x = 300, .y = 240}});
    EXPECT_EQ(input.PositionOf(HoverPointer), (Vec2{540, 960}));
    EXPECT_EQ(window.FromScreen({0, 1920}), (Vec2{165, 0}));

    // One window pixel is four reference pixels, and y counts upwards from the picture's bottom: x
    // is (175 - 165) * 4 = 40, y is 1920 - 470 * 4 = 40.
    Mouse(SDL_PRESSED, 175, 470);
    Mouse(SDL_RELEASED, 175, 470);
    Finger(SDL_FINGERDOWN, 77);
    Finger(SDL_FINGERDOWN, 78);
    // Lifting 77 frees id 0 while 78 keeps 1, so 79 gets 0.
    Finger(SDL_FINGERUP, 77);
    Finger(SDL_FINGERDOWN, 79);

    EXPECT_THAT(seen, ElementsAre("0 at 40 40", "0 at 540 1440", "1 at 540 1440", "0 at 540 1440"));
}

TEST_F(SdlEventsTest, MinimisingLetsGoOfEverythingAndRestoringRedraws) {
    // Clears any request already pending, so that the last check sees one raised after this point.
    events.TakeRedrawRequest();
    Mouse(SDL_PRESSED, 300, 240);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(events.isMinimized());
    EXPECT_EQ(input.touchCount(), 0);
    Window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(events.isMinimized());
    EXPECT_TRUE(events.TakeRedrawRequest());
}

// A card whose targets are reset loses its copy of the frame; one whose device is reset, every texture besides.
TEST_F(SdlEventsTest, AResetCardLosesItsCopyOfTheFrameAndALostDeviceEveryTexture) {
    for (const auto& [type, losesTextures] :
         {std::pair{SDL_RENDER_TARGETS_RESET, false}, std::pair{SDL_RENDER_DEVICE_RESET, true}}) {
        events.Handle({.type = type});
        EXPECT_TRUE(events.TakeRedrawRequest()) << type;
        EXPECT_TRUE(events.TakeCardReset()) << type;
        EXPECT_EQ(events.TakeCardLost(), losesTextures) << type;
        // Both cases share one SdlEvents, so a flag left set by the first would show up in the
        // second.
        EXPECT_FALSE(events.TakeCardLost()) << type;
    }
}

TEST_F(SdlEventsTest, OnlyThePlayersInputCountsAsInputAndALostCardCopyRedraws) {
    Window(SDL_WINDOWEVENT_EXPOSED);
    events.Handle({.type = SDL_RENDER_TARGETS_RESET});
    EXPECT_FALSE(events.TakeInput());
    EXPECT_TRUE(events.TakeRedrawRequest());
    Mouse(SDL_PRESSED, 300, 240);
    EXPECT_TRUE(events.TakeInput());
    EXPECT_FALSE(events.TakeInput());
    Finger(SDL_FINGERDOWN, 7);
    EXPECT_TRUE(events.TakeInput());
}

TEST_F(SdlEventsTest, ControlVPastesAndAHeldBackKeyCountsOnce) {
    const Subscription texts = input.onText().Subscribe([&](const std::string& text) { seen.push_back(text); });
    const Subscription keys = input.onKeyDown().Subscribe([&](Engine::Key key) {
        if (key == Engine::Key::Escape) seen.emplace_back("back");
    });
    SDL_SetClipboardText("123456789");
    // V without Control must add no text, so the list starts with the paste.
    Key(SDLK_v, KMOD_NONE, /*repeat=*/0);
    Key(SDLK_v, KMOD_LCTRL, /*repeat=*/0);
    Key(SDLK_ESCAPE, KMOD_NONE, /*repeat=*/0);
    Key(SDLK_ESCAPE, KMOD_NONE, /*repeat=*/1);
    EXPECT_THAT(seen, ElementsAre("123456789", "back"));
}

} // namespace
} // namespace Platform
