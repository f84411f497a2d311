#pragma once

#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Shop/Rewards/RewardConfirm/RewardConfirmView.h"

namespace Orlep {

class IRewardConfirmPresenter : public IPresenter {
public:
    virtual Stream<> onClose() = 0;
    virtual void Set(const LogBundleData& bundle) = 0;
};

class RewardConfirmPresenter final : public Presenter<RewardConfirmView, IRewardConfirmPresenter> {
public:
    RewardConfirmPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "GrandmaRewardConfirmView", AfterClose::Keep) {}

    Stream<> onClose() override { return Relay(&RewardConfirmView::onClose); }
    void Set(const LogBundleData& bundle) override { EnsureView().Set(bundle); }
};

} // namespace Orlep
