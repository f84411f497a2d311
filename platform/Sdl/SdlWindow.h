#pragma once

#include "engine/Core/Math.h"
#include "platform/Sdl/WindowSize.h"

#include <optional>
#include <string>

struct SDL_Window;

namespace Platform {

/// The game's resizable window. The picture keeps its proportions inside it, between bars if need be. It opens hidden,
/// and whatever draws in it shows it once it can.
class SdlWindow {
public:
    /// Without a size, the tallest portrait window that fits the desktop. Throws when there is no display.
    SdlWindow(const std::string& title, std::optional<WindowSize> size);
    ~SdlWindow();

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return m_Window; }
    Engine::Vec2 size() const;

    /// From the window's points, counted from its top left, to reference pixels from the picture's bottom left.
    Engine::Vec2 ToScreen(Engine::Vec2 point) const;
    Engine::Vec2 FromScreen(Engine::Vec2 position) const;

private:
    SDL_Window* m_Window = nullptr;
};

} // namespace Platform
