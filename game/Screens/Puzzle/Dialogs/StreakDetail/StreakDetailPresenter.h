/*
 * Passes the streak number to the view as it opens and relays its button. StreakDetail subscribes
 * in its constructor, before Show has opened anything, so the streams are asked for by member
 * function.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Puzzle/Dialogs/StreakDetail/StreakDetailView.h"

namespace Orlep {

class IStreakDetailPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Stream<> onToPuzzle() = 0;
    virtual Task<> Open(int streakNum) = 0;
};

class StreakDetailPresenter final : public ClosablePresenter<StreakDetailView, IStreakDetailPresenter> {
public:
    StreakDetailPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "StreakDetailView", AfterClose::Keep) {}

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }

    Stream<> onToPuzzle() override { return Relay(&StreakDetailView::onToPuzzle); }
    // The number travels through OpenView to the view's own Open(int), so no separate filling step
    // is needed.
    Task<> Open(int streakNum) override { return OpenView(streakNum); }
};

} // namespace Orlep
