#pragma once

#include "engine/Core/Stream.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// The id of a mouse that hovers. A pressed mouse is pointer 0, like a first finger.
inline constexpr int HoverPointer = -1;

/// Positions are reference pixels from the bottom left of the screen.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    /// The movement since the last event; for the wheel, its notches (up is positive).
    Vec2 delta{0, 0};
};

/// For a component that takes presses. An event goes to the front touch area under the pointer, and from there up
/// the tree to the first node with an enabled handler, all of whose handlers get it.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to the pressed node, wherever the pointer is; also when a node above takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, if the pointer is still on the pressed node and nothing was dragged.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnRightClick(const PointerEvent&) {}
    /// False while it swallows presses, as a greyed button does. Scripts then do not count it as touchable.
    virtual bool interactable() const { return true; }

protected:
    ~IPointerHandler() = default;
};

/// For a component that takes drags. It is sought separately, so a button in a list leaves drags to the list.
/// A drag stays with the node on which it began.
class IDragHandler {
public:
    /// The pointer went down; it may or may not become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// Asked when the pointer has moved far enough. Refusing passes the drag to the next handler above.
    virtual bool AcceptsDrag(const PointerEvent&) { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~IWheelHandler() = default;
};

/// Makes a node catch touches, and so shield what lies behind it. Pictures alone catch nothing.
class TouchArea : public Component {
public:
    explicit TouchArea(Node& node) : Component(node) {}

    /// In the node's space. Until a size is set, the node's rectangle, or else that of its picture.
    Rect area() const;
    Vec2 size() const;
    void SetSize(Vec2 size) { m_Size = size; }
    Vec2 offset() const { return m_Offset; }
    void SetOffset(Vec2 offset) { m_Offset = offset; }
    /// Grows the area to at least this size, for a picture smaller than a finger.
    void SetMinimumSize(Vec2 size) { m_MinimumSize = size; }

private:
    std::optional<Vec2> m_Size;
    Vec2 m_Offset{0, 0};
    Vec2 m_MinimumSize{0, 0};
};

/// A node's presses as streams: `Bind<PointerEvents>("Grandma").onClick()`. Adds a touch area if there is none.
class PointerEvents : public Component, public IPointerHandler {
public:
    explicit PointerEvents(Node& node);

    Stream<PointerEvent> onDown() { return m_Down; }
    Stream<PointerEvent> onUp() { return m_Up; }
    Stream<PointerEvent> onClick() { return m_Click; }
    Stream<PointerEvent> onEnter() { return m_Enter; }
    Stream<PointerEvent> onExit() { return m_Exit; }
    Stream<PointerEvent> onRightClick() { return m_RightClick; }

private:
    void OnPointerDown(const PointerEvent& event) override { m_Down.Publish(event); }
    void OnPointerUp(const PointerEvent& event) override { m_Up.Publish(event); }
    void OnPointerClick(const PointerEvent& event) override { m_Click.Publish(event); }
    void OnPointerEnter(const PointerEvent& event) override { m_Enter.Publish(event); }
    void OnPointerExit(const PointerEvent& event) override { m_Exit.Publish(event); }
    void OnRightClick(const PointerEvent& event) override { m_RightClick.Publish(event); }

    Subject<PointerEvent> m_Down, m_Up, m_Click, m_Enter, m_Exit, m_RightClick;
};

/// A node's drags as streams. Adds a touch area if there is none.
class DragEvents : public Component, public IDragHandler {
public:
    explicit DragEvents(Node& node);

    Stream<PointerEvent> onBeginDrag() { return m_Begin; }
    Stream<PointerEvent> onDrag() { return m_Drag; }
    Stream<PointerEvent> onEndDrag() { return m_End; }

private:
    void OnBeginDrag(const PointerEvent& event) override { m_Begin.Publish(event); }
    void OnDrag(const PointerEvent& event) override { m_Drag.Publish(event); }
    void OnEndDrag(const PointerEvent& event) override { m_End.Publish(event); }

    Subject<PointerEvent> m_Begin, m_Drag, m_End;
};

} // namespace Engine
