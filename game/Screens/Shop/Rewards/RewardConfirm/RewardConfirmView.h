/*
 * Shows a bundle by its name and the icon of its first item.
 */
#pragma once

#include "game/Screens/Common/DismissibleView.h"
#include "game/Screens/Shop/Items/ShopItemIconView.h"

namespace Orlep {

class RewardConfirmView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;

    void Set(const LogBundleData& bundle) {
        // front() needs an item, so a bundle without any leaves the icon untouched.
        if (!bundle.itemList.empty()) m_Icon.Setup(ShopIconViewData(bundle.itemList.front()));
        m_Name.SetKey(bundle.nameKey);
    }

private:
    ShopItemIconView& m_Icon = Bind<ShopItemIconView>("ItemIcon");
    TextBase& m_Name = Bind<TextBase>("Name");
};

} // namespace Orlep
