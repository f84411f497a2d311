#pragma once

#include "game/Screens/Common/DismissibleView.h"
#include "game/Screens/Shop/Items/ShopViewItemData.h"
#include "game/Screens/Shop/ShopConfirm/IShopConfirm.h"

namespace Orlep {

class ShopConfirmView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;

    void Set(const BundleIcons& items, const ShopConfirmRequest& request);

    /// The items show once the dialog has sprung open, and stay until it has closed.
    Task<> Open() override;
    Task<> Close() override;

private:
    TextBase& m_TitleText = Bind<TextBase>("Title");
    TextBase& m_Message = Bind<TextBase>("Message");
    Node& m_MessageRoot = BindNode("MessageRoot");
    Node& m_ContentRoot = BindNode("ContentRoot");
};

} // namespace Orlep
