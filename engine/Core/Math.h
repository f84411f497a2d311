/*
 * Supplies plane geometry and colour arithmetic as small value types and free functions, many of
 * them usable at compile time. Vec2 is the common currency: Rect is built from and hands out Vec2
 * corners, and Affine carries Vec2 points through a linear part and an offset. Angles reach Affine
 * in degrees and pass through Radians before the trigonometry. Lerp needs just addition,
 * subtraction and scaling by a float, so it blends Vec2 and Color as well as plain numbers.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// From `from` at 0 to `to` at 1, and beyond.
template <class T>
constexpr T Lerp(T from, T to, float amount) {
    // The amount is not clamped: from 2 to 6 at 1.5 gives 2 + 4 * 1.5 = 8. With an integer T the
    // float result is cut towards zero on return.
    return from + (to - from) * amount;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    // lrint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::lrint(value));
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies component by component, as for a scale per axis; Dot gives the scalar product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    /// Of length 1, or zero for zero.
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

/// At most `step` nearer to `to`, and never past it.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    // The first case lands exactly on the target and also covers equal points, which have no
    // direction. From (0, 0) to (3, 4) with step 2 the distance is 5, the direction (0.6, 0.8) and
    // the result (1.2, 1.6).
    return Distance(from, to) <= step ? to : from + (to - from).normalized() * step;
}

/// An upright rectangle; x and y are its lowest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The corners are not sorted, so a max below min yields a negative size, which Intersection
    // relies on.
    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // All four edges count as inside, so a point on an edge shared by two rectangles lies in both.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    /// Empty when the two do not meet.
    constexpr Rect Intersection(const Rect& other) const {
        // Spans of 0 to 2 and 5 to 7 give a left edge of 5 and a right edge of 2, so the width is
        // -3 and empty() holds. Rectangles that merely touch give 0, which is empty too.
        return FromCorners({std::max(x, other.x), std::max(y, other.y)},
                           {std::min(max().x, other.max().x), std::min(max().y, other.max().y)});
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1, with straight alpha. The default is white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7; higher bits are ignored.
        // 0xFF8000 gives 1, about 0.502, and 0.
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The arithmetic includes alpha and does not clamp, so results may leave the range 0 to 1.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

/// Maps a point to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    /// Scales, then turns anticlockwise by `degrees`, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        // Without a turn the off-diagonal terms are exact zeros and no trigonometry is needed.
        if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
        const float cosine = std::cos(Radians(degrees));
        const float sine = std::sin(Radians(degrees));
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
    }

    constexpr Vec2 Apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // Leaves out the translation, as suits directions and sizes, which do not depend on where the
    // origin is.
    constexpr Vec2 ApplyToVector(Vec2 vector) const {
        return {a * vector.x + c * vector.y, b * vector.x + d * vector.y};
    }
    constexpr Vec2 translation() const { return {tx, ty}; }
    constexpr float determinant() const { return a * d - b * c; }

    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        // The inner translation goes through this map's linear part before this translation is
        // added, so the order of the factors matters.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A map that collapses the plane has none; its inverse sends everything to the origin.
    constexpr Affine inverse() const {
        // Doubling and then moving by 6 along x has determinant 4 and factor 0.25. The inverse
        // halves and moves by -12 * 0.25 = -3, so 10 goes back to 2.
        const float factor = determinant() == 0 ? 0 : 1 / determinant();
        return {
            d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
    }
    constexpr bool operator==(const Affine&) const = default;
};

} // namespace Engine
