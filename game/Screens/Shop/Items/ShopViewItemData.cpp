/*
 * Turns a bundle and its layout row into the data of one shop row. Paid rows merge their coins
 * into one heap, free rows list the items as they are, and labels have no items. The constructors
 * copy what they are given and then check the row's kind, so a mismatch ends in an exception
 * rather than a half-fitting row.
 */
#include "game/Screens/Shop/Items/ShopViewItemData.h"

#include "engine/Core/Format.h"
#include "game/Server/LogUtility.h"

#include <algorithm>

#include <stdexcept>

namespace Orlep {

namespace {

using ItemType = ShopItemData::ItemType;

bool IsCoin(const LogBundleItemData& item) {
    return ShopIconViewData(item).isCoin();
}

} // namespace

BundleIcons BundleIcons::Listed(const BundleData& bundle) {
    BundleIcons result;
    for (const LogBundleItemData& item : bundle.itemList) result.icons.emplace_back(item);
    return result;
}

// With 50 free coins, a life and 100 paid coins, the icons are a heap of 150 and the life, and
// freeCoinAmount is 50. The heap has the id PaidCoin even if its coins are all free.
BundleIcons BundleIcons::WithCoinsMerged(const BundleData& bundle) {
    BundleIcons result;
    LogBundleItemData heap{.logItemId = LogItemId::PaidCoin};
    for (const LogBundleItemData& item : bundle.itemList) {
        if (item.logItemId == LogItemId::FreeCoin) result.freeCoinAmount += item.amount;
        if (IsCoin(item))
            heap.amount += item.amount;
        else
            result.icons.emplace_back(item);
    }
    // The entries before the first coin gave one icon apiece, so its index in the bundle is also
    // right for the icons. Without coins this is the end, and nothing is inserted.
    const auto place = std::ranges::find_if(bundle.itemList, IsCoin) - bundle.itemList.begin();
    if (heap.amount > 0) result.icons.emplace(result.icons.begin() + place, heap);
    return result;
}

// Filters a copy, so `icons` keeps the hidden entries, and IsUseManyContentView() still counts
// them.
std::vector<ShopIconViewData> BundleIcons::displayed() const {
    std::vector<ShopIconViewData> shown = icons;
    std::erase_if(shown, [](const ShopIconViewData& icon) { return LogItemUtility::IsNotDisplayItem(icon.itemId); });
    return shown;
}

ShopViewItemData::ShopViewItemData(ShopType shopType, const ShopItemData& shopItem, const PriceEntry& price,
                                   const LogStoreBundleData& bundleData, bool isBuyed, int limitSeconds)
    : shopType(shopType),
      layout(shopItem),
      itemKey(bundleData.nameKey),
      descriptionKey(bundleData.descriptionKey),
      commercialKey(bundleData.commercialKey),
      items(BundleIcons::WithCoinsMerged(bundleData)),
      price(price),
      priceRate(bundleData.priceRate),
      limitSeconds(limitSeconds),
      isBuyed(isBuyed) {
    if (layout.itemType != ItemType::Paid)
        throw std::invalid_argument("ShopViewItemData: only paid item: " + layout.bundleId);
}

ShopViewItemData::ShopViewItemData(ShopType shopType, const ShopItemData& shopItem, const LogBundleData& bundleData,
                                   bool isBuyed, bool isBadge, bool isSkipAd)
    : shopType(shopType),
      layout(shopItem),
      itemKey(bundleData.nameKey),
      descriptionKey(bundleData.descriptionKey),
      commercialKey(bundleData.commercialKey),
      items(BundleIcons::Listed(bundleData)),
      price{.text = std::to_string(bundleData.price)},
      isBuyed(isBuyed),
      isBadge(isBadge),
      isSkipAd(isSkipAd) {
    if (!isFree()) throw std::invalid_argument("ShopViewItemData: only free item: " + layout.bundleId);
}

ShopViewItemData::ShopViewItemData(ShopType shopType, const ShopItemData& shopItem, int labelCount)
    : shopType(shopType), layout(shopItem), itemKey(shopItem.labelKey) {
    if (layout.itemType != ItemType::Label)
        throw std::invalid_argument(Engine::Format("ShopViewItemData: only label: {0}", isFree() ? "Free" : "Paid"));
    // A label has no bundle to name it, so the count makes its id, such as shopLabel2. Labels
    // shown together need different counts to stay distinct.
    layout.bundleId = Engine::Format("shopLabel{0}", labelCount);
}

// True for an empty list as well, as no item contradicts it.
bool ShopViewItemData::IsOnlyCoin(const std::vector<LogBundleItemData>& itemList) {
    return std::ranges::all_of(itemList, IsCoin);
}

} // namespace Orlep
