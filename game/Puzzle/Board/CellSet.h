#pragma once

#include "game/Puzzle/Board/PieceData.h"

#include <bitset>

namespace Orlep::Puzzle {

/// A set of board cells that allocates nothing.
class CellSet {
public:
    bool Contains(PiecePosition cell) const { return m_Cells.test(IndexOf(cell)); }

    /// False when the cell was in the set already.
    bool Insert(PiecePosition cell) {
        if (Contains(cell)) return false;
        m_Cells.set(IndexOf(cell));
        return true;
    }

private:
    static std::size_t IndexOf(PiecePosition cell) {
        return static_cast<std::size_t>(cell.x) * PuzzleEntity::maxHeight + static_cast<std::size_t>(cell.y);
    }

    std::bitset<std::size_t{PuzzleEntity::maxWidth} * PuzzleEntity::maxHeight> m_Cells;
};

/// Walks depth first from the start through the edge-joined cells of the board that `belongs` accepts, and hands
/// each to `visit` once.
template <typename Belongs, typename Visit>
void WalkRegion(const PieceData& board, PiecePosition start, Belongs belongs, Visit visit) {
    CellSet seen;
    const auto walk = [&](const auto& self, PiecePosition cell) -> void {
        if (!board.CheckInnerArea(cell) || !belongs(cell) || !seen.Insert(cell)) return;
        visit(cell);
        for (const PiecePosition step : BoardStep::Around) self(self, cell + step);
    };
    walk(walk, start);
}

/// The same through the cells whose piece is of the start's kind.
template <typename Visit>
void WalkSameKind(const PieceData& board, PiecePosition start, Visit visit) {
    const PieceType type = board.PieceAt(start).pieceType();
    WalkRegion(board, start, [&](PiecePosition cell) { return board.PieceAt(cell).pieceType() == type; }, visit);
}

} // namespace Orlep::Puzzle
