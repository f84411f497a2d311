#pragma once

#include "engine/Services/IDevice.h"
#include "game/Screens/Common/IItemSale.h"
#include "game/Screens/Common/IItemSaleRepository.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Shop/ShopCheckout.h"

namespace Orlep {

class IItemSalePresenter;
class IItemStockController;
class IPlayerDataController;
class IShopConfirm;

/// Sells one bundle of a puzzle item for coins, and leads to the shop when they are short.
class ItemSale final : public ModalBase, public IItemSale {
public:
    struct Deps {
        const ScreenContext& context;
        IItemSalePresenter& presenter;
        const IItemSaleRepository& repository;
        const IBundleDataRepository& bundles;
        IPlayerDataController& player;
        const IItemStockController& items;
        IShopRepository& shop;
        const IShopConfirm& confirm;
        ShopCheckout& checkout;
        const IDevice& device;
    };
    explicit ItemSale(Deps deps);

    Stream<ScreenIndex> onClose() const override { return m_OnClose; }
    Stream<ItemSaleBuyData> onBuy() const override { return m_OnBuy; }
    Task<> Begin() override;

private:
    const LogBundleData& Bundle(LogBundleId id) const;
    void Buy(LogBundleId id);
    void OfferCoins();

    Deps m_Deps;
    Subject<ScreenIndex> m_OnClose;
    Subject<ItemSaleBuyData> m_OnBuy;
    /// A purchase has been tried since the dialog opened.
    bool m_BuyItem = false;
};

} // namespace Orlep
