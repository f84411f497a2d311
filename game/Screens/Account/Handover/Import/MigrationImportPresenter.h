#pragma once

#include "game/Screens/Account/Handover/Import/MigrationImportView.h"
#include "game/Screens/Common/ClosablePresenter.h"

namespace Orlep {

class IMigrationImportPresenter : public IClosablePresenter {
public:
    virtual Stream<MigrationCodeData> onImport() = 0;
};

/// The view is kept, so that a mistyped code can be corrected.
class MigrationImportPresenter final : public ClosablePresenter<MigrationImportView, IMigrationImportPresenter> {
public:
    MigrationImportPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "MigrationImportView", AfterClose::Keep) {}

    Stream<MigrationCodeData> onImport() override { return Relay(&MigrationImportView::onImport); }
};

} // namespace Orlep
