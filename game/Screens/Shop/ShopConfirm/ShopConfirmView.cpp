#include "game/Screens/Shop/ShopConfirm/ShopConfirmView.h"

#include "game/Screens/Shop/Items/ShopItemIconView.h"

namespace Orlep {

void ShopConfirmView::Set(const BundleIcons& items, const ShopConfirmRequest& request) {
    m_TitleText.SetText(request.titleText);
    m_Message.SetText(request.messageText);
    m_MessageRoot.SetActive(request.showMessage);
    m_ContentRoot.DestroyChildren();
    for (ShopIconViewData icon : items.displayed()) {
        icon.isDecorationAnime = request.showIconDecoration;
        ShopItemIconView::Create(m_ContentRoot).Setup(icon, nullptr, true, true, items.freeCoinAmount);
    }
    // Made now all the same, so that the dialog opens at its full size and their pictures are ready.
    m_ContentRoot.SetOpacity(0);
}

Task<> ShopConfirmView::Open() {
    co_await DismissibleView::Open();
    m_ContentRoot.SetOpacity(1);
}

Task<> ShopConfirmView::Close() {
    co_await DismissibleView::Close();
    m_ContentRoot.DestroyChildren();
}

} // namespace Orlep
