/*
 * Passes the two choices of the handover's first dialog from the view to the modal, which sees
 * only the interface.
 */
#pragma once

#include "game/Screens/Account/Handover/Top/MigrationTopView.h"
#include "game/Screens/Common/ClosablePresenter.h"

namespace Orlep {

class IMigrationTopPresenter : public IClosablePresenter {
public:
    virtual Stream<> onTransfer() = 0;
    virtual Stream<> onImport() = 0;
};

class MigrationTopPresenter final : public ClosablePresenter<MigrationTopView, IMigrationTopPresenter> {
public:
    // The view is kept after closing and can serve again when the import dialog is cancelled back
    // to this one.
    MigrationTopPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "MigrationTopView", AfterClose::Keep) {}

    Stream<> onTransfer() override { return Relay(&MigrationTopView::onTransfer); }
    Stream<> onImport() override { return Relay(&MigrationTopView::onImport); }
};

} // namespace Orlep
