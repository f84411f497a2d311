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
}

} // namespace Orlep
