/*
 * Fills one offer row from a bundle, or hides it.
 */
#include "game/Screens/Shop/Rewards/GrandmaReward/RewardItemView.h"

namespace Orlep {

void RewardItemView::Setup(const LogBundleData* bundle, bool hasAdSkip, bool hasBarrier) {
    node().SetActive(bundle != nullptr);
    if (!bundle) return;

    // A copy, because onClick() hands out m_Bundle long after the caller's list may be gone.
    m_Bundle = *bundle;
    // The first item stands for the bundle; at() throws if there is none.
    const LogBundleItemData& item = bundle->itemList.at(0);
    m_Icon.Setup(ShopIconViewData(item));
    m_Name.SetKey(bundle->nameKey);
    m_Description.SetKey(bundle->descriptionKey);
    m_Button.SetAdSkip(hasAdSkip);
    // A player can hold only one barrier.
    m_Button.button().SetInteractable(item.logItemId != LogItemId::ItemBarrier || !hasBarrier);
}

} // namespace Orlep
