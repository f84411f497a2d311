/*
 * Runs the dialog that sells one bundle for coins. Begin reads the request from the repository and
 * opens the presenter with that bundle and the player's coins. The presenter's streams then lead
 * to a purchase, to the shop's coin tab or to closing. Buy and OfferCoins share a flag that stops
 * the coin offer once a purchase has been tried.
 */
#include "game/Screens/Shop/ItemSale/ItemSale.h"

#include "game/Economy/LogBundleUtility.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Screens/Shop/ItemSale/ItemSalePresenter.h"
#include "game/Screens/Shop/ShopConfirm/IShopConfirm.h"
#include "game/Server/ApiUtility.h"

namespace Orlep {

ItemSale::ItemSale(Deps deps) : ModalBase(deps.context, ModalIndex::ItemSale, deps.presenter), m_Deps(deps) {
    IItemSalePresenter& presenter = m_Deps.presenter;
    Listen(onBack(), [this] { Dismiss(); });
    Listen(presenter.onClose(), [this] {
        Dismiss();
        m_OnClose.Publish(m_Deps.repository.request().fromMenuIndex);
    });
    Listen(presenter.onBuyItem(), [this](LogBundleId id) { Buy(id); });
    Listen(ThrottleFirst(presenter.onCoin(), loop(), 100ms), [this] { OfferCoins(); });
    Listen(m_Deps.player.onUpdate(),
           [&presenter](const PlayerViewData& player) { presenter.UpdateCoinAmount(player.coin); });
    Listen(m_Deps.confirm.onClose(), [this](ScreenIndex from) {
        // The index is compared with the one that Buy passes to ShowOutcome, so a confirmation
        // opened from another screen pops nothing here.
        if (from == selfIndex()) modals().Pop();
    });
}

Task<> ItemSale::Begin() {
    m_BuyItem = false;
    return m_Deps.presenter.Open(Bundle(m_Deps.repository.request().bundleId), m_Deps.player.CreateViewData().coin);
}

const LogBundleData& ItemSale::Bundle(LogBundleId id) const {
    return CoinBundleNamed(m_Deps.bundles, LogBundleUtility::GetServerId(id));
}

void ItemSale::Buy(LogBundleId id) {
    PlayClick();
    // Spending can leave fewer coins than the price, and the view then reports taps on the buy
    // button as coin requests. With 1000 coins and a price of 900, 100 are left, and OfferCoins
    // ignores such a tap. The flag lasts until the next Begin, even if the purchase wasn't
    // granted.
    m_BuyItem = true;
    const ShopItemBuyParameter item{.bundleId = LogBundleUtility::GetServerId(id),
                                    .itemType = ShopItemData::ItemType::Free};
    const bool wasGranted = m_Deps.checkout.Buy(item, m_Deps.repository.request().action);
    // Subscribers hear of granted purchases only, and before the outcome is shown.
    if (wasGranted)
        m_OnBuy.Publish(
            {id, Bundle(id).itemList, m_Deps.items.itemStockData(), m_Deps.repository.request().fromMenuIndex});
    m_Deps.checkout.ShowOutcome(item, wasGranted, selfIndex());
}

void ItemSale::OfferCoins() {
    if (m_BuyItem) return;
    PlayClick();
    if (!ApiUtility::IsOnline(m_Deps.device)) return modals().Push(ModalIndex::Offline);
    // The tab is chosen before the push, so that it is in place when the shop opens.
    m_Deps.shop.Set({.defaultTab = ShopType::Coin});
    modals().Push(ModalIndex::Shop);
}

} // namespace Orlep
