/*
 * Opens the bundle dialog from the request in the shared slot, which the opener must fill before
 * pushing it.
 */
#include "game/Screens/Shop/ShopConfirm/ShopConfirm.h"

#include "game/Screens/Shop/ShopCheckout.h"
#include "game/Screens/Shop/ShopConfirm/ShopConfirmPresenter.h"

namespace Orlep {

ShopConfirm::ShopConfirm(Deps deps) : ModalBase(deps.context, ModalIndex::ShopConfirm, deps.presenter), m_Deps(deps) {
    Listen(closeOrBack(m_Deps.presenter.onClose()), [this] {
        // The pop comes before the report, because a listener may pop in turn: ShopReturn does,
        // and must then take off its own dialog and not this one.
        Dismiss();
        m_OnClose.Publish(m_Deps.repository.request().fromIndex);
    });
}

Task<> ShopConfirm::Begin() {
    // The bundle is looked up first, so an unknown name throws before the presenter is asked to
    // open.
    return m_Deps.presenter.Open(GetItemDatas(), m_Deps.repository.request());
}

BundleIcons ShopConfirm::GetItemDatas() const {
    const ShopConfirmRequest& request = m_Deps.repository.request();
    switch (request.itemType) {
    case ShopItemData::ItemType::Free: return BundleIcons::Listed(CoinBundleNamed(m_Deps.bundles, request.bundleId));
    case ShopItemData::ItemType::Paid:
        return BundleIcons::WithCoinsMerged(StoreBundleNamed(m_Deps.bundles, request.bundleId));
    default: throw std::invalid_argument("invalid item type");
    }
}

} // namespace Orlep
