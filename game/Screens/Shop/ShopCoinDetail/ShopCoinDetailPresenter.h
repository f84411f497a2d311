/*
 * Hands the paid and free coin amounts to the view, both when the dialog opens and whenever they
 * change later.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Shop/ShopCoinDetail/ShopCoinDetailView.h"

namespace Orlep {

class IShopCoinDetailPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual void UpdateCoinAmount(int paidCoin, int freeCoin) = 0;
    virtual Task<> Open(int paidCoin, int freeCoin) = 0;
};

class ShopCoinDetailPresenter final : public ClosablePresenter<ShopCoinDetailView, IShopCoinDetailPresenter> {
public:
    ShopCoinDetailPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "ShopCoinDetailView", AfterClose::Keep) {}

    // There is nothing to show without the amounts, so the plain Open is refused.
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }

    void UpdateCoinAmount(int paidCoin, int freeCoin) override {
        // An update may come before there is a view. It can be dropped then, because Open sets
        // both amounts itself.
        if (hasView()) view().UpdateCoinAmount(paidCoin, freeCoin);
    }
    Task<> Open(int paidCoin, int freeCoin) override {
        EnsureView().UpdateCoinAmount(paidCoin, freeCoin);
        return OpenView();
    }
};

} // namespace Orlep
