/*
 * Stands between the stamina dialog and its view. The values for an opening go through OpenView to
 * the view's own Open, later changes go through UpdateView, and clicks on the coin button come
 * back as a stream.
 */
#pragma once

#include "game/Screens/Shop/Rewards/StaminaRecover/StaminaRecoverView.h"

namespace Orlep {

class IStaminaRecoverPresenter : public IVideoOfferPresenter {
public:
    virtual Stream<> onRecoverCoin() = 0;
    using IPresenter::Open;
    // recoverTime is in seconds, as the view formats it with WaitText.
    virtual Task<> Open(int coinNum, bool hasAdSkip, bool isFull, float recoverTime, int adCount) = 0;
    virtual void UpdateView(bool isFull, float recoverTime) = 0;
};

class StaminaRecoverPresenter final : public VideoOfferPresenter<StaminaRecoverView, IStaminaRecoverPresenter> {
public:
    StaminaRecoverPresenter(FrameLoop& loop, IViewLoader& loader)
        : VideoOfferPresenter(loop, loader, "StaminaRecoverView") {}

    Stream<> onRecoverCoin() override { return Relay(&StaminaRecoverView::onRecoverCoin); }
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(int coinNum, bool hasAdSkip, bool isFull, float recoverTime, int adCount) override {
        return OpenView(coinNum, hasAdSkip, isFull, recoverTime, adCount);
    }
    void UpdateView(bool isFull, float recoverTime) override {
        // The dialog calls this with each Tick, which may be before a view exists; such a call
        // does nothing.
        if (hasView()) view().UpdateView(isFull, recoverTime);
    }
};

} // namespace Orlep
