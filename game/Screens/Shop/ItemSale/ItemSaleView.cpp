/*
 * Fills the sale dialog from a bundle and turns clicks into a purchase or a request for coins.
 * Which of the two a tap on the buy button means depends on whether the coins cover the price.
 */
#include "game/Screens/Shop/ItemSale/ItemSaleView.h"

#include "game/Screens/Shop/Items/ShopIconLoader.h"

namespace Orlep {

Stream<LogBundleId> ItemSaleView::onBuyItem() {
    // The id is read at the click, so one subscription serves each bundle set later.
    return m_BuyButton.onClick().Select([this] { return m_BundleData.logBundleId; });
}

Stream<> ItemSaleView::onCoin() {
    return Merge(m_CoinButton.onClick(),
                 m_BuyButtonTaps.onClick().AsSignal().Where([this] { return !m_BuyButton.interactable(); }));
}

void ItemSaleView::Set(const LogBundleData& bundle, int coin) {
    // Stored first, because UpdateCoinAmount compares the coins with this copy's price.
    m_BundleData = bundle;
    // Throws if the bundle has no items; only the first one is pictured.
    const LogBundleItemData& item = bundle.itemList.at(0);
    m_ItemImage.SetSprite(ShopIconLoader::GetSpriteName(item.logItemId, item.amount));
    m_ItemAmount.SetEntry("Shop", "STR_SHOP_QUANTITY", item.amount);
    m_ItemAmount.SetActive(item.amount > 1);
    m_Name.SetKey(bundle.nameKey);
    m_Description.SetKey(bundle.descriptionKey);
    m_Price.SetText(std::to_string(bundle.price));
    UpdateCoinAmount(coin);
}

void ItemSaleView::UpdateCoinAmount(int coin) {
    m_CoinAmount.SetText(std::to_string(coin));
    // Exactly enough coins will do: at a price of 900, 900 enables the button and 899 disables it.
    m_BuyButton.SetInteractable(coin >= m_BundleData.price);
}

} // namespace Orlep
