/*
 * Keeps a value from 0 to 1 and shows it by the anchors of the handle, which span a share of the
 * track. Setting the value clamps it, snaps it to a step and places the handle, and SetValue also
 * reports a change. A press notes where the finger holds the handle, and a drag uses that grip to
 * turn the finger's place back into a value.
 */
#include "engine/Ui/Scrollbar.h"

#include "engine/Ui/Image.h"

namespace Engine {
namespace {

constexpr float DefaultHandleSize = 0.2f;
constexpr float ShortestHandle = 2; // Times the track's thickness.
constexpr Vec2 SmallestTouch{72, 72};

} // namespace

Scrollbar::Scrollbar(Node& node) : Component(node) {
    node.GetOrAdd<TouchArea>().SetMinimumSize(SmallestTouch);
}

void Scrollbar::Configure(const LayoutElement& element) {
    Image::AddBackground(node(), element);
    m_Steps = element.Get("steps", 0);
    m_HandleSize = Clamp01(element.Get("handleSize", DefaultHandleSize));
    m_Value = element.Get("value", 0.0f);
}

void Scrollbar::Assemble(const LayoutElement&) {
    m_Handle = node().Require("Handle");
    SetValueWithoutNotify(m_Value);
}

bool Scrollbar::isVertical() const {
    return node().size().y > node().size().x;
}

void Scrollbar::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // Compared after snapping, so a drag within one step reports nothing.
    if (m_Value != before) m_OnValueChanged.Publish(float{m_Value});
}

void Scrollbar::SetValueWithoutNotify(float value) {
    m_Value = Clamp01(value);
    // Five steps have four gaps: 0.6 becomes 2.4, rounds to 2 and gives 0.5. A single step would
    // divide by zero.
    if (m_Steps > 1) m_Value = float(RoundToInt(m_Value * float(m_Steps - 1))) / float(m_Steps - 1);
    PlaceHandle();
}

void Scrollbar::SetSteps(int steps) {
    m_Steps = steps;
    SetValueWithoutNotify(m_Value);
}

void Scrollbar::SetHandleSize(float share) {
    m_HandleSize = Clamp01(share);
    PlaceHandle();
}

float Scrollbar::handleShare() const {
    const Vec2 size = node().size();
    // A track of 20 by 400 gives 0.1, so its handle is at least 40 long.
    const float shortest = ShortestHandle * std::min(size.x, size.y) / std::max({size.x, size.y, 1.0f});
    return Clamp01(std::max(m_HandleSize, shortest));
}

void Scrollbar::PlaceHandle() {
    if (!m_Handle) return;
    // The value moves the handle through the room it leaves free: 0.5 with a share of 0.2 spans
    // 0.4 to 0.6.
    const float start = m_Value * (1 - handleShare()), end = start + handleShare();
    m_Handle->SetAnchors(isVertical() ? Vec2{0, start} : Vec2{start, 0}, isVertical() ? Vec2{1, end} : Vec2{end, 1});
}

float Scrollbar::ShareAt(Vec2 screenPoint) const {
    const Rect track = node().rect();
    const Vec2 point = node().ScreenToLocal(screenPoint) - track.min();
    return isVertical() ? point.y / track.height : point.x / track.width;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    m_Grip = ShareAt(event.position) - m_Value * (1 - handleShare());
    if (m_Grip >= 0 && m_Grip <= handleShare()) return;
    // A press beside the handle brings it under the finger.
    m_Grip = handleShare() / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // The reverse of PlaceHandle. A handle that fills the track has no room to move, and the
    // division would be by zero.
    if (handleShare() < 1) SetValue((ShareAt(event.position) - m_Grip) / (1 - handleShare()));
}

} // namespace Engine
