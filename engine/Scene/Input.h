#pragma once

#include "engine/Scene/Key.h"
#include "engine/Scene/Pointer.h"

#include <map>
#include <set>

namespace Engine {

/// Turns what the platform reports into events on nodes, and remembers which pointers and keys are down.
/// Positions are reference pixels from the bottom left of the screen.
class Input {
public:
    explicit Input(World& world) : m_World(world) {}

    // From the platform, between frames.

    void PointerDown(int pointerId, Vec2 position);
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position);
    /// Ends a press without a click, or a hover: the mouse has left the window.
    void PointerCancel(int pointerId);
    void RightClick(Vec2 position);
    void Wheel(Vec2 position, Vec2 notches);
    /// Also for each repeat of a held key.
    void KeyDown(Key key);
    void KeyUp(Key key);
    void TypeText(const std::string& text);
    /// The unfinished text of an input method.
    void Compose(const std::string& text);
    /// Lets go of every pointer and key: the window has lost the focus.
    void ReleaseAll();

    // For the game.

    /// The number of pointers that are down.
    int touchCount() const;
    bool IsPressed(int pointerId = 0) const;
    /// Whether a pointer went down in this frame, on anything or nothing.
    bool pressedThisFrame() const { return m_PressedThisFrame; }
    /// Where the last pointer event was.
    Vec2 pointerPosition() const { return m_LastPosition; }
    /// Where that pointer is, while it is down or hovers.
    std::optional<Vec2> PositionOf(int pointerId) const;
    /// Where the first pointer that is down is, if one is.
    std::optional<Vec2> FirstHeldPosition() const;
    bool IsHeld(Key key) const { return m_HeldKeys.contains(key); }
    bool WasPressed(Key key) const { return m_PressedKeys.contains(key); }

    /// Every press, before any node hears of it.
    Stream<PointerEvent> onPointerDown() { return m_OnPointerDown; }
    Stream<Key> onKeyDown() { return m_OnKeyDown; }
    Stream<std::string> onText() { return m_OnText; }
    Stream<std::string> onComposition() { return m_OnComposition; }

    /// The box on the screen that takes typed text, if any does: where an input method shows its candidates.
    const std::optional<Rect>& typingArea() const { return m_TypingArea; }
    void SetTypingArea(std::optional<Rect> area) { m_TypingArea = area; }

    /// The node of the front touch area at a point, or null.
    Node* HitTest(Vec2 position);

    // For scripts and tests.

    /// A point where a touch really reaches the node (or something inside it), as near to its middle as may be.
    std::optional<Vec2> FindTouchPoint(const Node& node);
    /// The same for the first active node at that path that can be touched.
    std::optional<Vec2> FindTouchPoint(std::string_view path);
    /// The nodes with a press or drag handler that a touch can reach now, from back to front.
    std::vector<Node*> TouchableNodes();
    /// Their names, each once.
    std::vector<std::string> TouchableNames();

private:
    friend class World;

    struct Pointer {
        PointerEvent event;
        bool down = false;
        bool dragDecided = false;
        bool mayClick = true;
        Handle<Node> hovered;
        Handle<Node> touched;
        Handle<Node> pressed;
        Handle<Node> dragged;
    };

    void BeginFrame();
    void EndFrame();
    void MoveTo(Pointer& pointer, Vec2 position);
    void Hover(Pointer& pointer, Node* hit);
    void TryBeginDrag(Pointer& pointer);
    void Release(int pointerId, bool mayClick);
    std::shared_ptr<Pointer> FindPointer(int pointerId) const;

    template <typename Handler>
    void Send(const Handle<Node>& target, void (Handler::*hook)(const PointerEvent&), PointerEvent event);

    World& m_World;
    std::map<int, std::shared_ptr<Pointer>> m_Pointers; // Shared, since a handler may cancel its own pointer.
    std::set<Key> m_HeldKeys;
    std::set<Key> m_PressedKeys;
    std::optional<Rect> m_TypingArea;
    Vec2 m_LastPosition{0, 0};
    bool m_PressedThisFrame = false;
    Subject<PointerEvent> m_OnPointerDown;
    Subject<Key> m_OnKeyDown;
    Subject<std::string> m_OnText;
    Subject<std::string> m_OnComposition;
};

} // namespace Engine
