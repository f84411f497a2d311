/*
 * Opens the clear dialog's view with a reward to show, and refuses to open it without one.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Puzzle/Dialogs/Clear/PuzzleClearView.h"

namespace Orlep {

class IPuzzleClearPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Task<> Open(const RewardData& reward) = 0;
};

class PuzzleClearPresenter final : public ClosablePresenter<PuzzleClearView, IPuzzleClearPresenter> {
public:
    PuzzleClearPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "PuzzleClearView", AfterClose::Keep) {}

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }

    Task<> Open(const RewardData& reward) override {
        // The view is filled before it opens, so it doesn't appear with the numbers of an earlier
        // clear.
        EnsureView().Setup(reward);
        return OpenView();
    }
};

} // namespace Orlep
