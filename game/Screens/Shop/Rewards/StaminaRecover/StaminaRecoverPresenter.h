#pragma once

#include "game/Screens/Shop/Rewards/StaminaRecover/StaminaRecoverView.h"

namespace Orlep {

class IStaminaRecoverPresenter : public IVideoOfferPresenter {
public:
    virtual Stream<> onRecoverCoin() = 0;
    virtual void Set(int coinNum, bool hasAdSkip, int adCount) = 0;
    virtual void UpdateView(bool isFull, float recoverTime) = 0;
};

class StaminaRecoverPresenter final : public VideoOfferPresenter<StaminaRecoverView, IStaminaRecoverPresenter> {
public:
    StaminaRecoverPresenter(FrameLoop& loop, IViewLoader& loader)
        : VideoOfferPresenter(loop, loader, "StaminaRecoverView") {}

    Stream<> onRecoverCoin() override { return Relay(&StaminaRecoverView::onRecoverCoin); }
    void Set(int coinNum, bool hasAdSkip, int adCount) override { EnsureView().Set(coinNum, hasAdSkip, adCount); }
    void UpdateView(bool isFull, float recoverTime) override {
        if (hasView()) view().UpdateView(isFull, recoverTime);
    }
};

} // namespace Orlep
