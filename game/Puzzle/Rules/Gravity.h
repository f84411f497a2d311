#pragma once

#include "game/Puzzle/Board/PieceData.h"

#include <optional>

namespace Orlep::Puzzle {

/// The movement of one fall pass: pieces drop, and slide diagonally into cells that nothing can fill from above.
/// What blocks a column is judged by the board as it stood when the pass began.
class Gravity {
public:
    explicit Gravity(PieceData& board);

    /// Moves pieces until none can move; true when one did.
    bool Settle();
    /// The row from whose top a new piece could drop into the cell: a spawn point's, or the column's last.
    std::optional<int> FindFeedRow(PiecePosition cell) const;

private:
    /// What a cell held when the pass began.
    struct Before {
        /// Nothing passes it.
        bool blocks = false;
        /// It blocks only until a sweep ends, so the cells below wait for their own column.
        bool awaitsSweep = false;
        bool holdFalls = true;
    };

    /// Where a piece can go, and the lowest row of its own column that it passes on the way.
    struct Drop {
        PiecePosition target;
        int lastRow;
    };

    const Before& BeforeAt(PiecePosition cell) const {
        return m_Before.at(static_cast<std::size_t>(cell.x)).at(static_cast<std::size_t>(cell.y));
    }
    bool Sweep(bool diagonally);
    bool FallInline(PiecePosition base, PiecePosition direction, int& delay);
    bool FallDiagonalInline(PiecePosition base, PiecePosition direction, int& delay);
    std::optional<Drop> FindDrop(PiecePosition base, PiecePosition direction) const;
    int LowestRowThroughHoles(PiecePosition base) const;
    void Move(PiecePosition base, Drop drop, PieceLayer layer, int delay);
    bool IsCutOffFromAbove(PiecePosition target) const;
    bool CheckGeneratePoint(PiecePosition hole) const;

    PieceData& m_Board;
    std::array<std::array<Before, PuzzleEntity::maxHeight>, PuzzleEntity::maxWidth> m_Before{};
};

} // namespace Orlep::Puzzle
