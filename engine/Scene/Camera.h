#pragma once

#include "engine/Scene/Geometry.h"

#include <utility>

namespace Engine {

/// The one orthographic camera. At rest it shows 10.8 by 19.2 units round the origin.
class Camera {
public:
    Vec2 position() const { return m_Position; }
    void SetPosition(Vec2 position) { Change(m_Position, position); }
    /// Half the visible height, in units.
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { Change(m_OrthographicSize, size); }
    Color background() const { return m_Background; }
    void SetBackground(Color color) { Change(m_Background, color); }
    /// Whether a setter has changed anything since the last call. A new camera has.
    bool TakeChanged() { return std::exchange(m_Changed, false); }
    bool changed() const { return m_Changed; }

    float pixelsPerUnit() const { return ScreenSize.y / 2 / m_OrthographicSize; }
    Vec2 WorldToScreen(Vec2 point) const { return (point - m_Position) * pixelsPerUnit() + ScreenSize / 2; }
    Vec2 ScreenToWorld(Vec2 point) const { return (point - ScreenSize / 2) / pixelsPerUnit() + m_Position; }
    Affine worldToScreen() const { return Affine::From(WorldToScreen({0, 0}), 0, Vec2{1, 1} * pixelsPerUnit()); }
    /// A canvas counts pixels from the middle of the screen.
    Affine canvasToWorld() const { return Affine::From(m_Position, 0, Vec2{1, 1} / pixelsPerUnit()); }
    static Affine canvasToScreen() { return Affine::From(ScreenSize / 2, 0, {1, 1}); }

private:
    template <typename T>
    void Change(T& field, T value) {
        if (field != value) m_Changed = true;
        field = value;
    }

    Vec2 m_Position{0, 0};
    float m_OrthographicSize = ScreenSize.y / 2 / PixelsPerUnit;
    Color m_Background{0, 0, 0, 1};
    bool m_Changed = true;
};

} // namespace Engine
