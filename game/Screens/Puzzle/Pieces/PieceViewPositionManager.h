#pragma once

#include "game/Data/PiecePosition.h"

#include <vector>

namespace Orlep::Puzzle {

class PieceComponentBase;
class PuzzleData;

/// Which views of the Piece layer stand in each cell, so that a falling one can keep its distance.
/// It reaches one column and one row beyond the board, since spawned pieces start up there.
class PieceViewPositionManager {
public:
    using Views = std::vector<const PieceComponentBase*>;

    void Init(const PuzzleData& puzzleData);
    void Reset();

    /// In the order in which they came.
    const Views& Get(PiecePosition cell) const { return m_Board.at(IndexOf(cell)); }
    /// An erased view is not recorded.
    void Set(const PieceComponentBase& view, PiecePosition cell);
    /// From wherever it is recorded.
    void Remove(const PieceComponentBase& view);
    void Move(const PieceComponentBase& view, PiecePosition to);

private:
    std::size_t IndexOf(PiecePosition cell) const { return static_cast<std::size_t>(cell.x * m_Rows + cell.y); }
    void RemovePieceFromBoard(const PieceComponentBase& view);

    std::vector<Views> m_Board;
    int m_Rows = 0;
};

} // namespace Orlep::Puzzle
