#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <utility>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace Engine {
class Input;
}

namespace Platform {

class SdlWindow;

/// Passes the mouse, fingers and keyboard on to the engine's input, and notes what happens to the window.
class SdlEvents {
public:
    SdlEvents(const SdlWindow& window, Engine::Input& input) : m_Window(window), m_Input(input) {}

    /// Handles all that has happened since the last call.
    void Poll();

    /// Sleeps until something happens, then polls.
    void Wait();
    /// Sleeps until the time, or until something happens before it.
    void WaitUntil(std::chrono::steady_clock::time_point time);

    void Handle(const SDL_Event& event);

    /// The window was closed, or SIGINT or SIGTERM arrived.
    bool isQuitRequested() const { return m_QuitRequested; }
    void ForgetQuitRequest() { m_QuitRequested = false; }
    bool isMinimized() const { return m_Minimized; }

    /// Whether the window has lost its picture since the last call.
    bool TakeRedrawRequest();
    /// Whether the card has lost its copy of the frame since the last call, as it does when its targets are reset.
    bool TakeCardReset() { return std::exchange(m_CardReset, false); }
    /// Whether the card has lost every texture since the last call, the pictures' copies among them, as it does when
    /// its device is reset.
    bool TakeCardLost() { return std::exchange(m_CardLost, false); }
    /// Whether the player has touched, clicked, moved the mouse, scrolled or typed since the last call.
    bool TakeInput() { return std::exchange(m_HadInput, false); }

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void Paste();
    void FollowTextField();
    int FreePointerId() const;
    void ReleaseAll();

    const SdlWindow& m_Window;
    Engine::Input& m_Input;
    std::map<std::int64_t, int> m_Fingers; ///< SDL's finger ids to pointer ids.
    bool m_MouseDown = false;
    bool m_QuitRequested = false;
    bool m_Minimized = false;
    bool m_RedrawRequested = true;
    bool m_CardReset = false;
    bool m_CardLost = false;
    bool m_HadInput = false;
};

} // namespace Platform
