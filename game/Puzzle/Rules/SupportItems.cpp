/*
 * Offers three aimed tools that differ only in the cells that Area picks: the cell itself, its row
 * or its column. Execute is common to them all and works through the two virtual methods.
 */
#include "game/Puzzle/Rules/SupportItems.h"

namespace Orlep::Puzzle {

namespace {

class Hammer final : public ISupportItem {
    PieceType itemType() const override { return PieceType::Hammer; }
    DamageData Area(const PieceData&, PiecePosition cell, PieceId id) const override { return {cell, id}; }
};

class Bow final : public ISupportItem {
    PieceType itemType() const override { return PieceType::Bow; }
    DamageData Area(const PieceData& board, PiecePosition cell, PieceId id) const override {
        return DamageData::Row(board, cell.y, id);
    }
};

class Fireworks final : public ISupportItem {
    PieceType itemType() const override { return PieceType::Fireworks; }
    DamageData Area(const PieceData& board, PiecePosition cell, PieceId id) const override {
        return DamageData::Column(board, cell.x, id);
    }
};

} // namespace

// The tools hold no state, so one constant object of each serves every caller. The pointer stays
// valid and must not be deleted.
const ISupportItem* ISupportItem::Find(PieceType type) {
    static constexpr Hammer hammer;
    static constexpr Bow bow;
    static constexpr Fireworks fireworks;
    for (const ISupportItem* item : std::initializer_list<const ISupportItem*>{&hammer, &bow, &fireworks})
        if (item->itemType() == type) return item;
    return nullptr;
}

// Only records the use and returns the area; applying the damage is left to the caller. The
// activation carries an empty piece, because no piece on the board set it off.
DamageData ISupportItem::Execute(PuzzleData& puzzleData, const SupportItemUseData& use) const {
    DamageData damage = Area(puzzleData.pieceList, use.usePosition, puzzleData.CreateGuid());
    puzzleData.AddItemExecuteData(MakeEmptyPiece(), itemType(), use.usePosition, damage);
    return damage;
}

} // namespace Orlep::Puzzle
