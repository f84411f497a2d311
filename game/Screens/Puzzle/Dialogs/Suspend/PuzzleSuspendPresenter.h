/*
 * Relays the buttons of the suspend dialog and passes the switch to the reward content on to its
 * view.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Puzzle/Dialogs/Suspend/PuzzleSuspendView.h"

namespace Orlep {

class IPuzzleSuspendPresenter : public IClosablePresenter {
public:
    virtual Stream<> onContinue() = 0;
    virtual Stream<> onFinish() = 0;
    virtual void ChangeRewardContent() = 0;
};

class PuzzleSuspendPresenter final : public ClosablePresenter<PuzzleSuspendView, IPuzzleSuspendPresenter> {
public:
    PuzzleSuspendPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "PuzzleSuspendView", AfterClose::Keep) {}

    Stream<> onContinue() override { return Relay(&PuzzleSuspendView::onContinue); }
    Stream<> onFinish() override { return Relay(&PuzzleSuspendView::onFinish); }
    // Reaches for the view without asking whether there is one. PuzzleSuspend calls it in answer
    // to the finish button, when the view exists.
    void ChangeRewardContent() override { view().ChangeRewardContent(); }
};

} // namespace Orlep
