#pragma once

#include "engine/Core/Stream.h"
#include "framework/Common/Screen.h"
#include "game/Data/ItemStockData.h"
#include "game/Economy/BundleData.h"

namespace Orlep {

struct ItemSaleBuyData {
    LogBundleId bundleId{};
    std::vector<LogBundleItemData> items;
    /// The stock after the purchase.
    ItemStockData itemData;
    Corvane::ScreenIndex fromMenuIndex;
};

/// The dialog that sells one bundle of items for coins.
class IItemSale {
public:
    virtual ~IItemSale() = default;

    /// With the page from which it was opened.
    virtual Engine::Stream<Corvane::ScreenIndex> onClose() const = 0;
    virtual Engine::Stream<ItemSaleBuyData> onBuy() const = 0;
};

} // namespace Orlep
