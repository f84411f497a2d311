/*
 * Spreads a list of icons over fixed slots and switches off the parts that stay empty.
 */
#include "game/Screens/Shop/Items/ShopManyItemIcons.h"

namespace Orlep {

void ShopIconSlots::Setup(ShopIcons viewDatas) {
    SetActive(!viewDatas.empty());
    for (std::size_t index = 0; Node * slot : node().children()) {
        // Icons of an earlier Setup go first, or they would pile up in the slot.
        slot->DestroyChildren();
        slot->SetActive(index < viewDatas.size());
        if (slot->activeSelf()) ShopItemIconView::Create(*slot).Setup(viewDatas[index++], slot, m_IsValue);
    }
}

void ShopManyItemIconD::Setup(ShopIcons viewDatas) {
    // The upper row takes the odd icon: 5 split into 3 and 2. With just 2 upper slots, 3 go to the
    // lower row.
    const std::size_t upperCount = std::min((viewDatas.size() + 1) / 2, m_IconRoot1.node().children().size());
    SetActive(!viewDatas.empty());
    m_IconRoot1.Setup(viewDatas.first(upperCount));
    m_IconRoot2.Setup(viewDatas.subspan(upperCount));
}

void ShopManyItemIcon::Setup(ShopIcons viewDatas) {
    m_LivelyImage.SetActive(viewDatas.empty());
    m_LargeIcon.Setup(viewDatas.size() == 1 ? viewDatas : ShopIcons());
    m_SmallIcons.Setup(viewDatas.size() > 1 ? viewDatas : ShopIcons());
}

} // namespace Orlep
