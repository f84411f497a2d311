#pragma once

#include <array>
#include <string>

namespace Orlep {

/// A board cell, or a step between cells. x is the column and y the row, with row 0 at the bottom.
struct PiecePosition {
    int x = 0;
    int y = 0;

    /// Stands for "no cell".
    static constexpr PiecePosition empty() { return {-10000, -10000}; }

    constexpr bool CheckEmpty() const { return *this == empty(); }
    constexpr bool CheckSame(int otherX, int otherY) const { return x == otherX && y == otherY; }
    constexpr bool IsZero() const { return x == 0 && y == 0; }
    std::string ToString() const { return std::to_string(x) + ", " + std::to_string(y); }

    constexpr PiecePosition operator+(PiecePosition other) const { return {x + other.x, y + other.y}; }
    constexpr PiecePosition operator-(PiecePosition other) const { return {x - other.x, y - other.y}; }
    constexpr PiecePosition operator*(PiecePosition other) const { return {x * other.x, y * other.y}; }
    constexpr PiecePosition operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr PiecePosition operator-() const { return {-x, -y}; }
    constexpr auto operator<=>(const PiecePosition&) const = default;
};

namespace BoardStep {

inline constexpr PiecePosition Right{1, 0};
inline constexpr PiecePosition Up{0, 1};
inline constexpr PiecePosition Left{-1, 0};
inline constexpr PiecePosition Down{0, -1};
inline constexpr std::array Around = {Right, Up, Left, Down};

} // namespace BoardStep

} // namespace Orlep
