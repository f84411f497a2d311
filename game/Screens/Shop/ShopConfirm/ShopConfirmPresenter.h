/*
 * Fills the view with a bundle's icons and the request's texts, and then opens it.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Shop/ShopConfirm/ShopConfirmView.h"

namespace Orlep {

class IShopConfirmPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    // Without the using-declaration above, this overload would hide the plain Open.
    virtual Task<> Open(const BundleIcons& items, const ShopConfirmRequest& request) = 0;
};

class ShopConfirmPresenter final : public ClosablePresenter<ShopConfirmView, IShopConfirmPresenter> {
public:
    ShopConfirmPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "ShopConfirmView", AfterClose::Keep) {}

    /// Opens with whatever it last showed.
    Task<> Open() override { return OpenView(); }

    Task<> Open(const BundleIcons& items, const ShopConfirmRequest& request) override {
        // Set must come before the opening, since the view's own Open only reveals the icons that
        // Set has built.
        EnsureView().Set(items, request);
        return OpenView();
    }
};

} // namespace Orlep
