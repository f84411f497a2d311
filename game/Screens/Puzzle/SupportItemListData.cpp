/*
 * Builds the item bar's snapshot by joining the table of support items with the player's stock and
 * unlock flags, then answers lookups by kind.
 */
#include "game/Screens/Puzzle/SupportItemListData.h"

#include "game/Data/PuzzlePlayData.h"
#include "game/Player/IItemStockController.h"
#include "game/Screens/Puzzle/SupportItemKinds.h"

#include <algorithm>

namespace Orlep::Puzzle {

SupportItemListData::SupportItemListData(const IItemStockController& stock, const PuzzlePlayData& playData) {
    for (std::size_t index = 0; index < SupportItemKinds.size(); ++index) {
        const SupportItemKind& kind = SupportItemKinds[index];
        // The unlock check is a member pointer from the row, called on the play data.
        m_List[index] = {kind.itemType, stock.Count(kind.stock), (playData.*kind.enabled)()};
    }
}

const SupportItemData* SupportItemListData::Get(PieceType itemType) const {
    const auto found = std::ranges::find(m_List, itemType, &SupportItemData::itemType);
    return found == m_List.end() ? nullptr : &*found;
}

// Raises this copy alone, not the stock: a count of 0 shows as 1. A kind outside the bar matches
// no row.
void SupportItemListData::AddTutorial(PieceType itemType) {
    for (SupportItemData& item : m_List)
        if (item.itemType == itemType) ++item.count;
}

} // namespace Orlep::Puzzle
