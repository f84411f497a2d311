#pragma once

#include "game/Screens/Common/Views.h"
#include "game/Screens/Shop/Items/ShopViewItemData.h"
#include "game/Screens/Shop/ShopConfirm/IShopConfirm.h"

namespace Orlep {

class ShopConfirmView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }
    void Set(const BundleIcons& items, const ShopConfirmRequest& request);

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    TextBase& m_TitleText = Bind<TextBase>("Title");
    TextBase& m_Message = Bind<TextBase>("Message");
    Node& m_MessageRoot = BindNode("MessageRoot");
    Node& m_ContentRoot = BindNode("ContentRoot");
};

} // namespace Orlep
