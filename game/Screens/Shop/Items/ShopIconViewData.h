#pragma once

#include "game/Economy/BundleData.h"

#include <string_view>

namespace Orlep {

/// What one icon shows of an item.
struct ShopIconViewData {
    static constexpr int s_ManyCoinCount = 1000;

    explicit ShopIconViewData(const LogBundleItemData& item, bool isDecorationAnime = false)
        : itemId(item.logItemId), amount(item.amount), duration(item.duration), isDecorationAnime(isDecorationAnime) {}

    LogItemId itemId;
    int amount;
    int duration; ///< The seconds of a timed item, else 0.
    bool isDecorationAnime;

    bool isDurationEffect() const { return duration > 0; }
    bool isCoin() const { return itemId == LogItemId::FreeCoin || itemId == LogItemId::PaidCoin; }
    /// Whether the value stands on a plate.
    bool isShowBase() const { return isCoin() ? amount >= s_ManyCoinCount : isDurationEffect(); }
    /// Whether it stands bare. A single item and a lasting effect show none.
    bool isShowValue() const;
    bool isInfinity() const;
    std::string_view heartText() const;
};

} // namespace Orlep
