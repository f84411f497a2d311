#include "game/Screens/Puzzle/SupportItemListData.h"

#include "game/Data/PuzzlePlayData.h"
#include "game/Player/IItemStockController.h"

#include <algorithm>

namespace Orlep::Puzzle {

SupportItemListData::SupportItemListData(const IItemStockController& stock, const PuzzlePlayData& playData)
    : m_List{{
          {PieceType::Hammer, stock.activeHammer(), playData.enableActiveHammer()},
          {PieceType::Bow, stock.activeArrow(), playData.enableActiveArrow()},
          {PieceType::Fireworks, stock.activeHanabi(), playData.enableActiveHanabi()},
          {PieceType::Shuffle, stock.activeShuffle(), playData.enableActiveShuffle()},
      }} {}

const SupportItemData* SupportItemListData::Get(PieceType itemType) const {
    const auto found = std::ranges::find(m_List, itemType, &SupportItemData::itemType);
    return found == m_List.end() ? nullptr : &*found;
}

void SupportItemListData::AddTutorial(PieceType itemType) {
    for (SupportItemData& item : m_List)
        if (item.itemType == itemType) ++item.count;
}

} // namespace Orlep::Puzzle
