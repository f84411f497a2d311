#pragma once

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "game/Economy/IBundleDataRepository.h"
#include "game/Screens/Common/ScreenBase.h"
#include "game/Screens/Shop/Items/ShopViewItemData.h"
#include "game/Screens/Shop/ShopConfirm/IShopConfirm.h"

namespace Orlep {

class IBundlePurchaseManager;
class IShopErrorRepository;

/// By server name. They throw for a bundle that the catalogue lacks.
const LogBundleData& CoinBundleNamed(const IBundleDataRepository& bundles, const std::string& name);
const LogStoreBundleData& StoreBundleNamed(const IBundleDataRepository& bundles, const std::string& name);

/// The till that the shop, the timed offers and the item sale share: it sells a bundle and opens what follows.
class ShopCheckout {
public:
    struct Deps {
        const ScreenContext& screen;
        const IBundleDataRepository& bundles;
        const IPriceList& prices;
        IBundlePurchaseManager& purchases;
        IShopConfirmRepository& confirm;
        IShopErrorRepository& error;
        const IClock& clock;
        Random& random;
    };
    explicit ShopCheckout(Deps deps) : m_Deps(deps) {}

    /// None for a bundle without a price, which is not for sale.
    std::optional<ShopViewItemData> PaidRow(ShopType shopType, const ShopItemData& shopItem, int limitSeconds) const;
    ShopViewItemData FreeRow(ShopType shopType, const ShopItemData& shopItem, bool isSkipAd) const;

    bool IsInStock(const ShopItemBuyParameter& item) const;
    /// Says whether the bundle was granted. No money changes hands.
    bool Buy(const ShopItemBuyParameter& item, LogAction action = LogAction::Shop);

    /// Pushes the receipt, whose closing reports `fromIndex`, or the notice that the purchase was refused.
    void ShowOutcome(const ShopItemBuyParameter& item, bool wasGranted, ScreenIndex fromIndex);
    void ShowDetails(const ShopItemBuyParameter& item, ScreenIndex fromIndex);

private:
    std::string ShopText(std::string_view key) const;

    Deps m_Deps;
};

} // namespace Orlep
