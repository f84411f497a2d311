#pragma once

#include "game/Screens/Common/Views.h"
#include "game/Screens/Shop/Items/ShopItemIconView.h"

namespace Orlep {

class RewardConfirmView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }

    void Set(const LogBundleData& bundle) {
        if (!bundle.itemList.empty()) m_Icon.Setup(ShopIconViewData(bundle.itemList.front()));
        m_Name.SetKey(bundle.nameKey);
    }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    ShopItemIconView& m_Icon = Bind<ShopItemIconView>("ItemIcon");
    TextBase& m_Name = Bind<TextBase>("Name");
};

} // namespace Orlep
