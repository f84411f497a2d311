#pragma once

#include "game/Puzzle/Board/PuzzleData.h"

#include <array>

namespace Orlep::Bot {

/// What hitting each cell of a settled board would gain, in points.
class BoardWorth {
public:
    /// One hit on an obstacle that the stage asks for.
    static constexpr float TargetHit = 10;

    explicit BoardWorth(const Puzzle::PuzzleData& puzzle);

    /// An item hits the cell. Nothing outside the board.
    float OfBlast(PiecePosition cell) const;
    /// A piece of that colour is matched in the cell.
    float OfMatch(PiecePosition cell, PieceType colour) const;
    /// A rainbow takes every piece of the colour.
    float OfSweep(PieceType colour) const;
    /// A missile finds the best cell.
    float OfBestBlast() const;

private:
    struct Cell {
        float blast = 0;
        /// For erasing the standard piece there, whatever its colour.
        float erase = 0;
        /// For a match next to it, of `besideColour` unless that is Empty.
        float beside = 0;
        PieceType besideColour = PieceType::Empty;
    };
    template <typename Value>
    using Grid = std::array<std::array<Value, Puzzle::PuzzleEntity::maxHeight>, Puzzle::PuzzleEntity::maxWidth>;

    Cell Appraise(PiecePosition position) const;
    Cell AppraiseObstacle(const Puzzle::IPiece& piece) const;
    float OfHitOn(const Puzzle::IPiece& obstacle) const;
    float OfGround(const Puzzle::PieceHeightData& cell) const;
    float OfColour(PieceType colour) const;
    void FavourCellsBelow(PiecePosition rider);
    const Cell& At(PiecePosition cell) const { return m_Cells[cell.x][cell.y]; }

    const Puzzle::PuzzleData& m_Puzzle;
    const Puzzle::PieceData& m_Board;
    Grid<Cell> m_Cells{};
    std::array<bool, static_cast<std::size_t>(PieceType::StandardPieceMax)> m_OpensCurtain{};
};

} // namespace Orlep::Bot
