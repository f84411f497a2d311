/*
 * Passes the view's events on to the deletion dialog, which sees only the interface.
 */
#pragma once

#include "game/Screens/Account/Deletion/Input/DeleteAccountInputView.h"
#include "game/Screens/Common/ClosablePresenter.h"

namespace Orlep {

class IDeleteAccountInputPresenter : public IClosablePresenter {
public:
    // Comes when the hold is complete, not when the button is tapped.
    virtual Stream<> onDelete() = 0;
    // Lets the dialog ignore the back key for as long as the button is down.
    virtual Stream<bool> onPressDelete() = 0;
};

class DeleteAccountInputPresenter final
    : public ClosablePresenter<DeleteAccountInputView, IDeleteAccountInputPresenter> {
public:
    DeleteAccountInputPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "DeleteAccount03View", AfterClose::Keep) {}

    Stream<> onDelete() override { return Relay(&DeleteAccountInputView::onDelete); }
    Stream<bool> onPressDelete() override { return Relay(&DeleteAccountInputView::onPressDelete); }
};

} // namespace Orlep
