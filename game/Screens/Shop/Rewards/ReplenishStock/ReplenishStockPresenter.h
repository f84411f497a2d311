#pragma once

#include "game/Screens/Shop/Rewards/ReplenishStock/ReplenishStockView.h"

namespace Orlep {

class IReplenishStockPresenter : public IVideoOfferPresenter {
public:
    virtual void Set(bool hasAdSkip, LocalTime resetTime, int adCount) = 0;
};

class ReplenishStockPresenter final : public VideoOfferPresenter<ReplenishStockView, IReplenishStockPresenter> {
public:
    ReplenishStockPresenter(FrameLoop& loop, IViewLoader& loader)
        : VideoOfferPresenter(loop, loader, "ReplenishStockView") {}

    void Set(bool hasAdSkip, LocalTime resetTime, int adCount) override {
        EnsureView().Set(hasAdSkip, resetTime, adCount);
    }
};

} // namespace Orlep
