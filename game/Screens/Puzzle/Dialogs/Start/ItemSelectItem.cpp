/*
 * Puts an item's tile into one of four states that exclude each other, from its stock, its lock
 * and the time.
 */
#include "game/Screens/Puzzle/Dialogs/Start/ItemSelectItem.h"

#include "game/Screens/Common/Countdown.h"

namespace Orlep {

void ItemSelectItem::Show(const ItemStockData& stock, bool isLocked, LocalTime now) {
    const int count = stock.*m_Item.count;
    const LocalTime limit = stock.*m_Item.unlimitedUntil;
    // The limit itself no longer counts as unlimited: at now == limit the tile goes by its count
    // again.
    const bool isUnlimited = !isLocked && now < limit;
    const bool isCounted = !isLocked && !isUnlimited;

    m_Locked.SetActive(isLocked);
    m_Unlimited.SetActive(isUnlimited);
    m_BuyButton.SetActive(isCounted && count < 1);
    m_SelectToggle.SetActive(isCounted && count > 0);
    m_NumText.SetText(std::to_string(count));
    if (isUnlimited) m_UnlimitedText.SetText(CountdownText(limit - now));
}

} // namespace Orlep
