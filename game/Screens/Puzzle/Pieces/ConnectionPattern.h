#pragma once

#include "game/Data/PiecePosition.h"

#include <string_view>

namespace Orlep::Puzzle {

/// One of the four tiles from which a cell's share of a joined shape is put together.
struct Quarter {
    /// As in the sprites' names.
    std::string_view name;
    /// The diagonal neighbour that it points to.
    PiecePosition corner;
};

inline constexpr std::array<Quarter, 4> Quarters = {
    {{"TL", {-1, 1}}, {"TR", {1, 1}}, {"BL", {-1, -1}}, {"BR", {1, -1}}}};

/// Which of a cell's eight neighbours belong to a shape, clockwise from the upper one.
struct ConnectionPattern {
    std::array<bool, 8> flags{};

    /// Whether the neighbour in that direction does.
    bool Has(PiecePosition step) const;
    /// From 0 to 255; the upper neighbour is the lowest bit.
    int index() const;
    /// One line of arrows, and a picture of three lines.
    std::string ToString() const;
    std::string ToGridString() const;

    bool operator==(const ConnectionPattern&) const = default;
};

} // namespace Orlep::Puzzle
