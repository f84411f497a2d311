/*
 * Brings a bundle to the reward view and relays the view's close signal to the modal. The view is
 * kept after closing and used again.
 */
#pragma once

#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Shop/Rewards/RewardConfirm/RewardConfirmView.h"

namespace Orlep {

class IRewardConfirmPresenter : public IPresenter {
public:
    virtual Stream<> onClose() = 0;
    using IPresenter::Open;
    virtual Task<> Open(const LogBundleData& bundle) = 0;
};

class RewardConfirmPresenter final : public Presenter<RewardConfirmView, IRewardConfirmPresenter> {
public:
    RewardConfirmPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "GrandmaRewardConfirmView", AfterClose::Keep) {}

    Stream<> onClose() override { return Relay(&RewardConfirmView::onClose); }
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(const LogBundleData& bundle) override {
        // Filled before it opens, or a kept view would come up with the previous bundle.
        EnsureView().Set(bundle);
        return OpenView();
    }
};

} // namespace Orlep
