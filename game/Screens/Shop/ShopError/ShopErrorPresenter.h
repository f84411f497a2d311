/*
 * Gives the failure's title and message to the view and opens it.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Shop/ShopError/ShopErrorView.h"

namespace Orlep {

class IShopErrorPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    // Takes finished texts and not localisation keys, as nothing on the way to the screen looks
    // them up.
    virtual Task<> Open(const std::string& title, const std::string& message) = 0;
};

class ShopErrorPresenter final : public ClosablePresenter<ShopErrorView, IShopErrorPresenter> {
public:
    ShopErrorPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "ShopErrorView", AfterClose::Keep) {}

    /// Opens with the texts it last showed.
    Task<> Open() override { return OpenView(); }

    Task<> Open(const std::string& title, const std::string& message) override {
        // Filled before it opens, so that the view does not come up with the texts of an earlier
        // failure.
        EnsureView().Set(title, message);
        return OpenView();
    }
};

} // namespace Orlep
