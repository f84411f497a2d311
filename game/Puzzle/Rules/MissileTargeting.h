#pragma once

#include "game/Puzzle/Board/PuzzleData.h"

#include <bitset>

namespace Orlep::Puzzle {

/// Where a missile does the most good on the board as it stands now. It changes and reserves nothing; among
/// equally good places it chooses at random.
class MissileTargeting {
public:
    explicit MissileTargeting(const PuzzleData& puzzleData);

    /// For a plain missile: a piece that serves a stage target, or else one that is in the way of a daruma or a kite,
    /// or else any that can be aimed at. Null when there is none.
    PiecePtr ChoosePiece() const;
    /// Whether ChoosePiece would find one. It uses up no chance.
    bool AnyPiece() const;

    // For a missile that carries an item: the cell from which it reaches the most target cells.
    PiecePosition FindBestBomb(int bombSize) const;
    PiecePosition FindBestRocketH() const;
    PiecePosition FindBestRocketV() const;

    /// Whether the piece may be aimed at at all.
    bool CheckEnableMissileTarget(const IPiece& piece, const PieceHeightData& cell) const;
    /// Whether hitting the piece serves a stage target or wears down a curtain.
    bool CheckMissileTarget(const IPiece& piece, PiecePosition cell) const;
    /// Whether hitting the piece helps a daruma or a kite down.
    bool CheckMissileTarget_DarumaKite(const IPiece& piece, PiecePosition cell) const;
    /// Whether either holds for one of the cell's pieces.
    bool CheckMissileTarget(PiecePosition cell) const;
    /// Whether a piece of that kind, which the stage still asks for, can come down through the cell.
    bool CheckFallEraseTarget(PiecePosition cell, PieceType targetType) const;
    bool ExistsCurtain(PieceType colour) const { return m_CurtainColours.test(static_cast<std::size_t>(colour)); }

private:
    std::vector<PiecePosition> ShuffledCells() const;
    /// The cell that is no hole whose area, `reach` columns and rows to each side, holds the most target cells.
    PiecePosition FindBest(PiecePosition reach) const;
    enum class Line { Row, Column };
    /// A cell of the row or column that holds the most target cells.
    PiecePosition FindBestLine(Line kind) const;

    const PuzzleData& m_Puzzle;
    const PieceData& m_Board;
    std::bitset<static_cast<std::size_t>(PieceType::SupportItemMax)> m_CurtainColours;
};

} // namespace Orlep::Puzzle
