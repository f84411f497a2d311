#pragma once

#include "engine/Core/Math.h"
#include "game/Data/PiecePosition.h"

namespace Orlep::Puzzle {

/// Where the cells of a board of some size lie, with the board's middle at the origin.
struct BoardGeometry {
    /// The side of a floor tile, in units.
    static constexpr float CellSize = 1.28f;

    PiecePosition size;

    /// The length of so many columns and rows.
    static constexpr Engine::Vec2 Span(PiecePosition cells) {
        return {static_cast<float>(cells.x) * CellSize, static_cast<float>(cells.y) * CellSize};
    }

    constexpr Engine::Vec2 CentreOf(PiecePosition cell) const {
        return Span(cell) - Span(size - PiecePosition{1, 1}) / 2;
    }

    /// The cell may lie off the board.
    PiecePosition CellAt(Engine::Vec2 point) const {
        const Engine::Vec2 cells = (point + Span(size) / 2) / CellSize;
        return {static_cast<int>(std::floor(cells.x)), static_cast<int>(std::floor(cells.y))};
    }
};

} // namespace Orlep::Puzzle
