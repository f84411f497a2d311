/*
 * Works out the rectangle in which a node takes touches, and gives nodes whose events are listened
 * to such an area.
 */
#include "engine/Scene/Pointer.h"

#include "engine/Scene/Graphic.h"

namespace Engine {

Rect TouchArea::area() const {
    const Graphic* graphic = node().graphic();
    const Rect natural = graphic && node().size() == Vec2{} ? graphic->bounds() : node().rect();
    const Vec2 given = m_Size.value_or(natural.size());
    // The minimum widens each axis by itself: a 40 by 80 picture with a minimum of 60 by 60 gets
    // 60 by 80, about the same middle.
    const Vec2 extent{std::max(given.x, m_MinimumSize.x), std::max(given.y, m_MinimumSize.y)};
    const Vec2 middle = (m_Size ? node().rect().center() : natural.center()) + m_Offset;
    return Rect::FromCorners(middle - extent / 2, middle + extent / 2);
}

Vec2 TouchArea::size() const {
    return m_Size.value_or(area().size());
}

PointerEvents::PointerEvents(Node& node) : Component(node) {
    node.GetOrAdd<TouchArea>();
}

DragEvents::DragEvents(Node& node) : Component(node) {
    node.GetOrAdd<TouchArea>();
}

} // namespace Engine
