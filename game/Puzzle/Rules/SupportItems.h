#pragma once

#include "game/Puzzle/Board/PuzzleData.h"

namespace Orlep::Puzzle {

/// A tool of the item bar that is aimed at a cell. The shuffle needs no cell and is no such tool.
class ISupportItem {
public:
    virtual ~ISupportItem() = default;

    /// The hammer, the bow or the fireworks; null for any other kind.
    static const ISupportItem* Find(PieceType type);

    virtual PieceType itemType() const = 0;
    /// The cells that this use damages, under one new id. The activation is also recorded.
    DamageData Execute(PuzzleData& puzzleData, const SupportItemUseData& use) const;

private:
    virtual DamageData Area(const PieceData& board, PiecePosition cell, PieceId id) const = 0;
};

} // namespace Orlep::Puzzle
