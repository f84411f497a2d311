/*
 * Turns SDL's events into calls on the engine's input and into flags that the owner reads. Poll
 * empties the queue through Handle and then matches SDL's text input to the focused field, while
 * the waiting calls leave events in the queue for a poll to take. Mouse and finger positions are
 * converted to the engine's screen coordinates on the way. The left button and the fingers shut
 * each other out while down, and ReleaseAll forgets both, so that late releases are ignored.
 */
#include "platform/Sdl/SdlEvents.h"

#include "engine/Scene/Input.h"
#include "platform/Sdl/SdlWindow.h"

#include <SDL.h>
#include <algorithm>
#include <thread>

namespace Platform {

using Engine::Key;
using Engine::RoundToInt;
using Engine::Vec2;

namespace {

// The first finger down gets this id too. They cannot clash, since a finger is refused while the
// button is held, and the button while a finger is down.
constexpr int PressedMouse = 0;

// A signal does not wake SDL's wait, so it is looked for this often.
constexpr int SignalCheckMilliseconds = 250;

Vec2 Point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::optional<Key> ToKey(SDL_Keycode code) {
    // Relies on the engine's letter keys following one another from A to Z, as SDL's codes do.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return Key::Alt;
    case SDLK_LGUI:
    case SDLK_RGUI: return Key::Command;
    default: return std::nullopt;
    }
}

bool IsInput(std::uint32_t type) {
    switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING: return true;
    default: return false;
    }
}

} // namespace

void SdlEvents::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    FollowTextField();
}

void SdlEvents::Wait() {
    // With no event to fill in, SDL leaves what arrived in the queue, where Poll finds it.
    SDL_WaitEventTimeout(nullptr, SignalCheckMilliseconds);
    Poll();
}

// Does not handle what ends the wait: the event stays queued until the next Poll. With 16.7 ms to
// go, SDL waits 16 and the thread sleeps the rest, during which events do not wake it. A time
// already past returns at once.
void SdlEvents::WaitUntil(std::chrono::steady_clock::time_point time) {
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time - std::chrono::steady_clock::now()).count();
    // SDL waits in whole milliseconds; the rest is slept.
    if (milliseconds > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)) == 1) return;
    std::this_thread::sleep_until(time);
}

// The flag starts out set, so the first call asks for a drawing before any event has come.
bool SdlEvents::TakeRedrawRequest() {
    return std::exchange(m_RedrawRequested, false);
}

void SdlEvents::Handle(const SDL_Event& event) {
    // Noted before any handler can turn the event down, so a touch pad's finger or a repeated back
    // key counts as well.
    if (IsInput(event.type)) m_HadInput = true;
    switch (event.type) {
    case SDL_QUIT: m_QuitRequested = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
    case SDL_MOUSEMOTION:
        m_Input.PointerMove(m_MouseDown ? PressedMouse : Engine::HoverPointer,
                            m_Window.ToScreen(Point(event.motion.x, event.motion.y)));
        break;
    case SDL_MOUSEWHEEL:
        m_Input.Wheel(m_Window.ToScreen(Point(event.wheel.mouseX, event.wheel.mouseY)),
                      {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_TEXTINPUT: m_Input.TypeText(event.text.text); break;
    case SDL_TEXTEDITING: m_Input.Compose(event.edit.text); break;
    // The card's copy of the frame is gone, and with its device, every texture.
    case SDL_RENDER_DEVICE_RESET: m_CardLost = true; [[fallthrough]];
    // Both resets arrive here: one of the targets alone sets two flags, one of the device all
    // three.
    case SDL_RENDER_TARGETS_RESET:
        m_RedrawRequested = true;
        m_CardReset = true;
        break;
    default: break;
    }
}

void SdlEvents::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        m_Minimized = true;
        // The releases may never reach a window that is out of sight or out of focus, and keys or
        // pointers would otherwise stay down.
        ReleaseAll();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        m_Minimized = false;
        m_RedrawRequested = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: m_RedrawRequested = true; break;
    // Only hovering ends here. A held button keeps its pointer, so a drag can go on past the
    // window's edge.
    case SDL_WINDOWEVENT_LEAVE: m_Input.PointerCancel(Engine::HoverPointer); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: ReleaseAll(); break;
    default: break;
    }
}

void SdlEvents::HandleButton(const SDL_MouseButtonEvent& event) {
    const Vec2 position = m_Window.ToScreen(Point(event.x, event.y));
    const bool pressed = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_RIGHT && pressed) m_Input.RightClick(position);
    // Comparing with the known state drops a release whose press is already forgotten: after a
    // press and a loss of focus, the button coming up sends no second release.
    if (event.button != SDL_BUTTON_LEFT || pressed == m_MouseDown || !m_Fingers.empty()) return;
    m_MouseDown = pressed;
    if (pressed) {
        m_Input.PointerDown(PressedMouse, position);
    } else {
        m_Input.PointerUp(PressedMouse, position);
    }
}

void SdlEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives fingers as fractions of the window: 0.25 across a window 800 wide is 200.
    const Vec2 window = m_Window.size();
    const Vec2 position = m_Window.ToScreen({event.x * window.x, event.y * window.y});
    if (event.type == SDL_FINGERDOWN) {
        // A touch pad's fingers move the mouse, and are not where they seem to be.
        if (m_MouseDown || SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
        const int pointer = FreePointerId();
        m_Fingers[event.fingerId] = pointer;
        m_Input.PointerDown(pointer, position);
        return;
    }
    const auto finger = m_Fingers.find(event.fingerId);
    // Unknown fingers were refused when they came down, or forgotten by ReleaseAll.
    if (finger == m_Fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        m_Input.PointerMove(finger->second, position);
    } else {
        // The finger leaves the map before the engine hears of it, so its id is already free by
        // then.
        m_Input.PointerUp(m_Fingers.extract(finger).mapped(), position);
    }
}

void SdlEvents::HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = ToKey(event.keysym.sym);
    // The pasted text goes in ahead of the V key itself, which is still passed on below. Holding
    // the keys pastes again with each repeat.
    if (key == Key::V && event.state == SDL_PRESSED && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI))) Paste();
    // Holding the back key must not close one dialog after another.
    if (!key || (key == Key::Escape && event.repeat)) return;
    if (event.state == SDL_PRESSED) {
        m_Input.KeyDown(*key);
    } else {
        m_Input.KeyUp(*key);
    }
}

void SdlEvents::Paste() {
    // SDL allocates the text for the caller, who must give it back with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) m_Input.TypeText(text.get());
}

// An input method takes keys for itself, so it runs only while a field has the focus, with its list beside the field.
void SdlEvents::FollowTextField() {
    const std::optional<Engine::Rect> field = m_Input.typingArea();
    // Acts only when a field gains or loses the focus, so the area below is set once, as typing
    // starts.
    if (field.has_value() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!field) return SDL_StopTextInput();

    // The engine's y grows upwards and the window's downwards, so the field's greatest y is its
    // top edge here.
    const Vec2 topLeft = m_Window.FromScreen({field->x, field->max().y});
    const Vec2 size = m_Window.FromScreen({field->max().x, field->y}) - topLeft;
    const SDL_Rect area{RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(size.x), RoundToInt(size.y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

int SdlEvents::FreePointerId() const {
    // Takes the lowest id not in use: with 0 and 1 down, lifting 0 gives the next finger 0 again.
    int id = 0;
    while (std::ranges::any_of(m_Fingers, [id](const auto& finger) { return finger.second == id; })) ++id;
    return id;
}

void SdlEvents::ReleaseAll() {
    // Cleared together with the engine's own state: a finger left in the map would keep the mouse
    // button shut out.
    m_MouseDown = false;
    m_Fingers.clear();
    m_Input.ReleaseAll();
}

} // namespace Platform
