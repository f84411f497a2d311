/*
 * Works out where a node lies and how large it is, in its parent, in the world and on the screen.
 * Sizes and transforms are not stored but computed by walking up the parents, so a change above
 * shows at once. The canvas and pixel flags are stored, and RefreshSpace must run whenever a
 * node's space or parent changes. Setters work backwards, from the wanted place or size to the
 * anchored position and size delta that give it.
 */
#include "engine/Scene/Node.h"
#include "engine/Scene/World.h"

namespace Engine {

void Node::MakeCanvas() {
    // The space has to be set before Fill, which converts its margins by the node's unit.
    Change(m_Space, Space::Canvas);
    RefreshSpace();
    Fill();
}

void Node::UsePixels() {
    if (isCanvas()) return;
    Change(m_Space, Space::Pixels);
    RefreshSpace();
}

void Node::RefreshSpace() {
    Change(m_UnderCanvas, isCanvas() || (m_Parent && m_Parent->m_UnderCanvas));
    Change(m_InPixels, m_Space != Space::Inherited || (m_Parent && m_Parent->m_InPixels));
    // Parents come before children, since each child reads the flags just written here.
    for (Node* child : m_Children) child->RefreshSpace();
}

Node* Node::rootCanvas() {
    if (coversScreen()) return this;
    return m_Parent ? m_Parent->rootCanvas() : nullptr;
}

float Node::unitInParent() const {
    // The length of one of the node's own units in its parent's. It differs from 1 only where a
    // node measured in pixels sits in a parent that is not.
    return m_Space == Space::Pixels && m_Parent ? m_Parent->pixel() : 1;
}

Vec2 Node::parentSize() const {
    return m_Parent ? m_Parent->size() : Vec2{};
}

Vec2 Node::SizeWithin(Vec2 parentSize) const {
    if (coversScreen()) return ScreenSize;
    // The span is in the parent's units and the delta in the node's. A pixel node stretched over a
    // parent 3 world units wide, with a delta of -20, is 3 / 0.01 - 20 = 280 wide.
    return (m_AnchorMax - m_AnchorMin) * parentSize / unitInParent() + m_SizeDelta;
}

Vec2 Node::LocalPositionWithin(Vec2 parentSize, Vec2 size) const {
    if (!m_Parent || coversScreen()) return m_Position;
    const Vec2 anchor = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Alignment;
    // From the parent's pivot to the anchor, then to the aligned point, then to the pivot. In a
    // parent 200 wide with a middle pivot, a node 40 wide, anchored and aligned left at position
    // 10 with its pivot in the middle, gets -100 + 10 + 20 = -70.
    return (anchor - m_Parent->m_Pivot) * parentSize + m_Position + (m_Pivot - m_Alignment) * size * unitInParent();
}

Affine Node::LocalToParentWithin(Vec2 parentSize, Vec2 size) const {
    return Affine::From(LocalPositionWithin(parentSize, size) + m_Pose.offset, m_Rotation + m_Pose.rotation,
                        m_Scale * m_Pose.scale * unitInParent());
}

Vec2 Node::size() const {
    return SizeWithin(stretches() ? parentSize() : Vec2{});
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(stretches() ? size - (m_AnchorMax - m_AnchorMin) * parentSize() / unitInParent() : size);
}

void Node::SetWidth(float width) {
    SetSize({width, size().y});
}

void Node::SetHeight(float height) {
    SetSize({size().x, height});
}

void Node::SetSizeDelta(Vec2 delta) {
    if (delta == m_SizeDelta) return;
    m_SizeDelta = delta;
    MarkChanged();
    NotifyResized();
    if (m_Parent) m_Parent->NotifyChildrenChanged();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    // Anchors that move together keep their span, and so the size.
    const bool resizes = max - min != m_AnchorMax - m_AnchorMin;
    Change(m_AnchorMin, min);
    Change(m_AnchorMax, max);
    if (resizes) NotifyResized();
}

void Node::AnchorTo(Vec2 point) {
    SetAnchors(point, point);
    SetAlignment(point);
}

void Node::Fill(Insets margin) {
    SetAnchors({0, 0}, {1, 1});
    // Margins of 10 left and 30 right with a middle alignment give position -10 and delta -40. In
    // a parent 200 wide the node then runs from 10 to 170.
    SetPosition({Lerp(margin.left, -margin.right, m_Alignment.x), Lerp(margin.bottom, -margin.top, m_Alignment.y)});
    SetSizeDelta(-Vec2{margin.left + margin.right, margin.bottom + margin.top} / unitInParent());
}

Rect Node::rect() const {
    const Vec2 extent = size();
    return {-m_Pivot.x * extent.x, -m_Pivot.y * extent.y, extent.x, extent.y};
}

Rect Node::screenRect() const {
    return BoundsOf(rect(), localToScreen());
}

Vec2 Node::localPosition() const {
    const Vec2 outer = parentSize();
    return LocalPositionWithin(outer, SizeWithin(outer));
}

void Node::SetLocalPosition(Vec2 position) {
    const Vec2 before = std::exchange(m_Position, {});
    // With the position at zero, localPosition gives just what anchors, alignment and pivot
    // contribute, and the rest is what must be stored.
    m_Position = position - localPosition();
    if (m_Position != before) MarkChanged();
}

Affine Node::localToParent() const {
    const Vec2 outer = parentSize();
    return LocalToParentWithin(outer, SizeWithin(outer));
}

Affine Node::parentToWorld() const {
    if (coversScreen()) return m_World.camera().canvasToWorld();
    return m_Parent ? m_Parent->localToWorld() : Affine{};
}

Affine Node::localToWorld() const {
    return parentToWorld() * localToParent();
}

Affine Node::localToScreen() const {
    // A canvas does not go by way of the world, which would round its whole pixels.
    if (coversScreen()) return Camera::canvasToScreen() * localToParent();
    return (m_Parent ? m_Parent->localToScreen() : m_World.camera().worldToScreen()) * localToParent();
}

Vec2 Node::worldPosition() const {
    return localToWorld().translation();
}

void Node::SetWorldPosition(Vec2 position) {
    // The pose's offset is part of the world position but not of the local one, so it is taken off
    // here.
    SetLocalPosition(parentToWorld().inverse().Apply(position) - m_Pose.offset);
}

Vec2 Node::screenPosition() const {
    return localToScreen().translation();
}

void Node::SetScreenPosition(Vec2 position) {
    SetWorldPosition(m_World.camera().ScreenToWorld(position));
}

Vec2 Node::LocalToWorld(Vec2 point) const {
    return localToWorld().Apply(point);
}

Vec2 Node::WorldToLocal(Vec2 point) const {
    return localToWorld().inverse().Apply(point);
}

Vec2 Node::LocalToScreen(Vec2 point) const {
    return localToScreen().Apply(point);
}

Vec2 Node::ScreenToLocal(Vec2 point) const {
    return localToScreen().inverse().Apply(point);
}

} // namespace Engine
