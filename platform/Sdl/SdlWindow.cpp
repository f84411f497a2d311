/*
 * Opens the game's window through SDL and converts between its points and the game's reference
 * pixels. The constructor starts video before it asks for the desktop's size, which SDL knows only
 * from then on. Both conversions read the window's size afresh, so they hold after a resize.
 */
#include "platform/Sdl/SdlWindow.h"

#include "engine/Scene/Node.h"

#include <SDL.h>
#include <algorithm>
#include <stdexcept>

namespace Platform {

using Engine::ScreenSize;
using Engine::Vec2;

namespace {

constexpr float ShareOfDesktop = 0.9f; // Leaves room for the title bar.
constexpr WindowSize SmallestSize{180, 320};

// The smaller ratio wins, so that the whole picture fits: room twice ScreenSize's width but just
// its height gives 1, with bars at the sides.
float ScaleToFit(Vec2 room) {
    return std::min(room.x / ScreenSize.x, room.y / ScreenSize.y);
}

WindowSize FitToDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return UsualWindowSize;
    const Vec2 room{static_cast<float>(desktop.w), static_cast<float>(desktop.h)};
    // Never above 1: room for half of ScreenSize gives 0.45, room for three times gives 1.
    const float scale = std::min(ScaleToFit(room) * ShareOfDesktop, 1.0f);
    return {static_cast<int>(ScreenSize.x * scale), static_cast<int>(ScreenSize.y * scale)};
}

// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
bool IsUnseen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment counts as chosen, even one that shows nothing.
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

void StartVideo() {
    // Mouse and fingers each arrive as themselves, and the click that raises the window counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL by default asks X11 desktops to stop compositing, and holds the screensaver off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The driver has no name until SDL has started, so the order of these tests matters.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !IsUnseen()) return;
    SDL_Quit();
    throw std::runtime_error("There is no display to open the window on; orlep-drive runs the game without one.");
}

} // namespace

SdlWindow::SdlWindow(const std::string& title, std::optional<WindowSize> size) {
    StartVideo();
    const auto [width, height] = size ? *size : FitToDesktop();
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!m_Window) throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(m_Window, SmallestSize.width, SmallestSize.height);
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(m_Window);
    // Ends every SDL subsystem, not video alone.
    SDL_Quit();
}

Vec2 SdlWindow::size() const {
    WindowSize size;
    SDL_GetWindowSize(m_Window, &size.width, &size.height);
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

Vec2 SdlWindow::ToScreen(Vec2 point) const {
    const Vec2 window = size();
    // Offsets from the middle leave the bars out of the sum; y flips, so the picture's top left
    // becomes (0, ScreenSize.y).
    const Vec2 fromMiddle = (point - window / 2) / ScaleToFit(window);
    return {ScreenSize.x / 2 + fromMiddle.x, ScreenSize.y / 2 - fromMiddle.y};
}

Vec2 SdlWindow::FromScreen(Vec2 position) const {
    const Vec2 window = size();
    const Vec2 fromMiddle{position.x - ScreenSize.x / 2, ScreenSize.y / 2 - position.y};
    return window / 2 + fromMiddle * ScaleToFit(window);
}

} // namespace Platform
