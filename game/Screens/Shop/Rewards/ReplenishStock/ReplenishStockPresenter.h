/*
 * Passes the ad skip flag, the reset time and the ad count from the modal to the view.
 */
#pragma once

#include "game/Screens/Shop/Rewards/ReplenishStock/ReplenishStockView.h"

namespace Orlep {

class IReplenishStockPresenter : public IVideoOfferPresenter {
public:
    using IPresenter::Open;
    virtual Task<> Open(bool hasAdSkip, LocalTime resetTime, int adCount) = 0;
};

class ReplenishStockPresenter final : public VideoOfferPresenter<ReplenishStockView, IReplenishStockPresenter> {
public:
    ReplenishStockPresenter(FrameLoop& loop, IViewLoader& loader)
        : VideoOfferPresenter(loop, loader, "ReplenishStockView") {}

    // The view needs its three values, so an Open without them is refused.
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(bool hasAdSkip, LocalTime resetTime, int adCount) override {
        return OpenView(hasAdSkip, resetTime, adCount);
    }
};

} // namespace Orlep
