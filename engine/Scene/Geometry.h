#pragma once

#include "engine/Core/Math.h"

namespace Engine {

/// The screen, in the reference pixels that everything is laid out in. The window scales it.
inline constexpr Vec2 ScreenSize{1080, 1920};
inline constexpr Rect ScreenRect{0, 0, ScreenSize.x, ScreenSize.y};
inline constexpr float PixelsPerUnit = 100;

/// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// The upright box round a transformed rectangle.
inline Rect BoundsOf(const Rect& rect, const Affine& transform) {
    const Vec2 middle = transform.Apply(rect.center());
    const float width = std::abs(transform.a * rect.width) + std::abs(transform.c * rect.height);
    const float height = std::abs(transform.b * rect.width) + std::abs(transform.d * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

} // namespace Engine
