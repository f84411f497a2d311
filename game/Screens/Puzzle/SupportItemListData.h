#pragma once

#include "game/Data/PieceType.h"

#include <array>

namespace Orlep {
class IItemStockController;
class PuzzlePlayData;
} // namespace Orlep

namespace Orlep::Puzzle {

/// One tool of the item bar.
struct SupportItemData {
    PieceType itemType = PieceType::Empty;
    int count = 0;
    /// Whether the player has unlocked it.
    bool enable = false;
};

/// What the item bar shows: a snapshot of the stock.
class SupportItemListData {
public:
    using List = std::array<SupportItemData, SupportItemTypes.size()>;

    SupportItemListData(const IItemStockController& stock, const PuzzlePlayData& playData);

    /// In the order of SupportItemTypes.
    const List& list() const { return m_List; }
    /// Null for any other kind.
    const SupportItemData* Get(PieceType itemType) const;
    /// Shows one more, which a tutorial lends for free.
    void AddTutorial(PieceType itemType);

private:
    List m_List;
};

} // namespace Orlep::Puzzle
