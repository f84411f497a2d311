#pragma once

#include "game/Economy/IPriceList.h"
#include "game/Screens/Shop/Items/ShopData.h"
#include "game/Screens/Shop/Items/ShopIconViewData.h"

namespace Orlep {

/// A bundle's items as icons.
struct BundleIcons {
    /// As the bundle lists them.
    static BundleIcons Listed(const BundleData& bundle);
    /// With all coins as one heap, where the first of them stood.
    static BundleIcons WithCoinsMerged(const BundleData& bundle);

    /// Without the entries that only the books know.
    std::vector<ShopIconViewData> displayed() const;

    std::vector<ShopIconViewData> icons;
    /// The part of a merged heap that comes free.
    int freeCoinAmount = 0;
};

/// One row as it is shown now. Each constructor throws for a layout row of another kind.
struct ShopViewItemData {
    ShopViewItemData(ShopType shopType, const ShopItemData& shopItem, const PriceEntry& price,
                     const LogStoreBundleData& bundleData, bool isBuyed, int limitSeconds);
    ShopViewItemData(ShopType shopType, const ShopItemData& shopItem, const LogBundleData& bundleData, bool isBuyed,
                     bool isBadge, bool isSkipAd);
    ShopViewItemData(ShopType shopType, const ShopItemData& shopItem, int labelCount);

    bool isFree() const { return layout.itemType == ShopItemData::ItemType::Free; }
    bool IsUseManyContentView() const { return items.icons.size() > 1; }
    static bool IsOnlyCoin(const std::vector<LogBundleItemData>& itemList);
    ShopItemBuyParameter buyParameter() const { return {layout.bundleId, shopType, layout.itemType}; }

    ShopType shopType;
    /// A label has a made-up `bundleId` of its own here.
    ShopItemData layout;
    /// Keys of the table "UI"; a label's `itemKey` is one of "Shop".
    std::string itemKey;
    std::string descriptionKey;
    std::string commercialKey;
    BundleIcons items;
    PriceEntry price;
    /// The discount in percent.
    int priceRate = 0;
    /// 0 for no countdown.
    int limitSeconds = 0;
    bool isBuyed = false;
    bool isBadge = false;
    bool isSkipAd = false;
};

} // namespace Orlep
