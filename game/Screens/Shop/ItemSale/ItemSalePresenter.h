/*
 * Stands between the sale dialog and its view: clicks are relayed outward, and the bundle and the
 * coins are passed inward. Opening needs both arguments, so the plain Open inherited from the base
 * is refused.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Shop/ItemSale/ItemSaleView.h"

namespace Orlep {

class IItemSalePresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Stream<LogBundleId> onBuyItem() = 0;
    virtual Stream<> onCoin() = 0;
    virtual void UpdateCoinAmount(int coin) = 0;
    virtual Task<> Open(const LogBundleData& bundle, int coin) = 0;
};

class ItemSalePresenter final : public ClosablePresenter<ItemSaleView, IItemSalePresenter> {
public:
    ItemSalePresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "ItemSaleView", AfterClose::Keep) {}

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }

    Stream<LogBundleId> onBuyItem() override { return Relay(&ItemSaleView::onBuyItem); }
    Stream<> onCoin() override { return Relay(&ItemSaleView::onCoin); }
    // The dialog forwards every player update, even with no view to show it. Dropping it then
    // loses nothing, as Open is handed the current coins.
    void UpdateCoinAmount(int coin) override {
        if (hasView()) view().UpdateCoinAmount(coin);
    }
    Task<> Open(const LogBundleData& bundle, int coin) override {
        // The view is filled before it opens, so it never appears with the previous bundle.
        EnsureView().Set(bundle, coin);
        return OpenView();
    }
};

} // namespace Orlep
