/*
 * Stands between the reward dialog and its view: rewards and flags go in through Open, while
 * closing and picks come back as streams.
 */
#pragma once

#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Shop/Rewards/GrandmaReward/RewardView.h"

namespace Orlep {

class IRewardPresenter : public IPresenter {
public:
    virtual Stream<> onClose() = 0;
    virtual Stream<LogBundleData> onSelect() = 0;
    using IPresenter::Open;
    // Two flags of the same type stand side by side, so a swapped call would still compile.
    virtual Task<> Open(const std::vector<LogBundleData>& rewards, bool hasAdSkip, bool hasBarrier) = 0;
};

class RewardPresenter final : public Presenter<RewardView, IRewardPresenter> {
public:
    RewardPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "GrandmaRewardListView", AfterClose::Dispose) {}

    // RewardModal listens in its constructor, before it calls Open, so these streams are asked for
    // before the view is opened.
    Stream<> onClose() override { return Relay(&RewardView::onClose); }
    Stream<LogBundleData> onSelect() override { return Relay(&RewardView::onSelect); }
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(const std::vector<LogBundleData>& rewards, bool hasAdSkip, bool hasBarrier) override {
        return OpenView(rewards, hasAdSkip, hasBarrier);
    }
};

} // namespace Orlep
