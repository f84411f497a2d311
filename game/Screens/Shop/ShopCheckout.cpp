/*
 * Sells shop items and opens the dialog that follows. The item type picks the branch throughout:
 * paid items go by store bundle and price list, everything else by coin bundle. The result of Buy
 * is meant for ShowOutcome, which fills the slot of the receipt or of the error notice and then
 * pushes that dialog; the dialog reads the slot when it begins, so this order matters.
 */
#include "game/Screens/Shop/ShopCheckout.h"

#include "game/Economy/IBundlePurchaseManager.h"
#include "game/Economy/LogBundleUtility.h"
#include "game/Screens/Common/IShopErrorRepository.h"
#include "game/Screens/Shop/ShopConfirm/IShopConfirm.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {

namespace {

using Result = IBundlePurchaseManager::Result;

// Whatever is not Paid counts as free in this file, and its name is looked up as a coin bundle.
bool IsPaid(const ShopItemBuyParameter& item) {
    return item.itemType == ShopItemData::ItemType::Paid;
}

// Turns a failed lookup into an exception that names the bundle, so the callers get a reference
// and need no null check.
template <class Bundle>
const Bundle& Required(const Bundle* bundle, const std::string& name) {
    if (!bundle) throw std::invalid_argument("The catalogue has no bundle " + name);
    return *bundle;
}

} // namespace

// Coin and store names are turned into ids by different functions, so a name must go to the lookup
// of its own kind.
const LogBundleData& CoinBundleNamed(const IBundleDataRepository& bundles, const std::string& name) {
    return Required(bundles.Find(LogBundleUtility::GetClientId(name)), name);
}

const LogStoreBundleData& StoreBundleNamed(const IBundleDataRepository& bundles, const std::string& name) {
    return Required(bundles.Find(LogBundleUtility::GetStoreClientId(name)), name);
}

std::optional<ShopViewItemData> ShopCheckout::PaidRow(ShopType shopType, const ShopItemData& shopItem,
                                                      int limitSeconds) const {
    const std::optional<PriceEntry> price = m_Deps.prices.Find(shopItem.bundleId);
    // The price is looked up first, so a bundle without one is left out quietly and never reaches
    // the catalogue lookup, which throws for an unknown name.
    if (!price) return std::nullopt;
    const LogStoreBundleData& bundle = StoreBundleNamed(m_Deps.bundles, shopItem.bundleId);
    return ShopViewItemData(shopType, shopItem, *price, bundle, !m_Deps.purchases.CheckStockByStoreBundle(bundle),
                            limitSeconds);
}

ShopViewItemData ShopCheckout::FreeRow(ShopType shopType, const ShopItemData& shopItem, bool isSkipAd) const {
    const LogBundleData& bundle = CoinBundleNamed(m_Deps.bundles, shopItem.bundleId);
    const bool isInStock = m_Deps.purchases.CheckStockByBundle(bundle);
    return {shopType, shopItem, bundle, !isInStock, isInStock, isSkipAd};
}

bool ShopCheckout::IsInStock(const ShopItemBuyParameter& item) const {
    return IsPaid(item) ? m_Deps.purchases.CheckStockByStoreBundle(StoreBundleNamed(m_Deps.bundles, item.bundleId))
                        : m_Deps.purchases.CheckStockByBundle(CoinBundleNamed(m_Deps.bundles, item.bundleId));
}

bool ShopCheckout::Buy(const ShopItemBuyParameter& item, LogAction action) {
    if (!IsPaid(item))
        return m_Deps.purchases.PurchaseBundle(LogBundleUtility::GetClientId(item.bundleId), action) == Result::OK;

    const std::optional<PriceEntry> price = m_Deps.prices.Find(item.bundleId);
    // Without a price the && stops before a purchase is tried, and the result is false, just as
    // for a refusal. Each attempt gets a new GUID.
    return price && m_Deps.purchases.PurchaseStoreBundle(LogBundleUtility::GetStoreClientId(item.bundleId),
                                                         price->amount, m_Deps.random.NewGuid().ToString(),
                                                         m_Deps.clock.Now(), price->currencyCode, action) == Result::OK;
}

void ShopCheckout::ShowOutcome(const ShopItemBuyParameter& item, bool wasGranted, ScreenIndex fromIndex) {
    if (!wasGranted) {
        m_Deps.error.SetCancelMessage();
        return m_Deps.screen.modals.Push(ModalIndex::ShopError);
    }
    // A paid item gets STR_SHOP_PURCHASE_COMPLETED as its title and
    // STR_SHOP_PURCHASE_COMPLETED_DESC as its message, so every key used here needs a _DESC
    // partner.
    const std::string key = IsPaid(item) ? "STR_SHOP_PURCHASE_COMPLETED" : "STR_SHOP_PAYCOIN_COMPLETED";
    m_Deps.confirm.Set({.itemType = item.itemType,
                        .bundleId = item.bundleId,
                        .titleText = ShopText(key),
                        .messageText = ShopText(key + "_DESC"),
                        .showMessage = true,
                        .showIconDecoration = true,
                        .fromIndex = fromIndex});
    m_Deps.screen.modals.Push(ModalIndex::ShopConfirm);
}

void ShopCheckout::ShowDetails(const ShopItemBuyParameter& item, ScreenIndex fromIndex) {
    // The message and the icon decoration keep their default of false, which sets the details
    // apart from a receipt in the same dialog.
    m_Deps.confirm.Set({.itemType = item.itemType,
                        .bundleId = item.bundleId,
                        .titleText = ShopText("STR_SHOP_SET_DETAILS"),
                        .fromIndex = fromIndex});
    m_Deps.screen.modals.Push(ModalIndex::ShopConfirm);
}

std::string ShopCheckout::ShopText(std::string_view key) const {
    return m_Deps.screen.localize.GetEntry("Shop", key);
}

} // namespace Orlep
