/*
 * Opens the view with an offer and passes its buy and detail taps on to the dialog.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Shop/ShopReturn/ShopReturnView.h"

namespace Orlep {

class IShopReturnPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Stream<ShopItemBuyParameter> onBuy() = 0;
    virtual Stream<ShopItemBuyParameter> onDetail() = 0;
    virtual Task<> Open(const ShopViewItemData& viewItemData, ShopReturnRequest::ReturnType type) = 0;
};

class ShopReturnPresenter final : public ClosablePresenter<ShopReturnView, IShopReturnPresenter> {
public:
    ShopReturnPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "ShopReturnView", AfterClose::Keep) {}

    // The view needs an offer, so the plain Open is refused.
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }

    // ShopReturn subscribes in its constructor, ahead of any Open, when there may be no view yet.
    // So Relay is given the view's member function and not a stream.
    Stream<ShopItemBuyParameter> onBuy() override { return Relay(&ShopReturnView::onBuy); }
    Stream<ShopItemBuyParameter> onDetail() override { return Relay(&ShopReturnView::onDetail); }
    Task<> Open(const ShopViewItemData& viewItemData, ShopReturnRequest::ReturnType type) override {
        EnsureView().Set(viewItemData, type);
        return OpenView();
    }
};

} // namespace Orlep
