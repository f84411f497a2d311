/*
 * Opens the advice on breaks and relays its answer, true for OK and false for the other ways out.
 * The layout is named "FirstCautionView", unlike the classes.
 */
#pragma once

#include "game/Screens/Common/PlayNote/PlayNoteView.h"
#include "game/Screens/Common/Presenters.h"

namespace Orlep {

class IPlayNotePresenter : public IPresenter {
public:
    virtual Stream<bool> onClose() = 0;
};

class PlayNotePresenter final : public Presenter<PlayNoteView, IPlayNotePresenter> {
public:
    PlayNotePresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "FirstCautionView", AfterClose::Keep) {}

    Stream<bool> onClose() override { return Relay(&PlayNoteView::onClose); }
};

} // namespace Orlep
