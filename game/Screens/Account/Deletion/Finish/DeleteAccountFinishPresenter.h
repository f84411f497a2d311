/*
 * Connects the dialog that reports a finished deletion to its view; closing is its only event, so
 * the interface adds nothing to the closable one.
 */
#pragma once

#include "game/Screens/Account/Deletion/Finish/DeleteAccountFinishView.h"
#include "game/Screens/Common/ClosablePresenter.h"

namespace Orlep {

class IDeleteAccountFinishPresenter : public IClosablePresenter {};

class DeleteAccountFinishPresenter final
    : public ClosablePresenter<DeleteAccountFinishView, IDeleteAccountFinishPresenter> {
public:
    DeleteAccountFinishPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "DeleteAccount05View", AfterClose::Keep) {}
};

} // namespace Orlep
