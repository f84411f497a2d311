/*
 * Offers the two directions of a handover and moves on to the explanation or the import dialog.
 * Both choices go through GoOnTo, while closing or going back dismisses the dialog and ends the
 * handover by switching the manual mask off.
 */
#pragma once

#include "game/Screens/Account/Handover/Top/MigrationTopPresenter.h"
#include "game/Screens/Common/IMaskControllers.h"
#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

/// Asks whether this device gives its account away or takes one over.
class MigrationTop final : public ModalBase {
public:
    MigrationTop(const ScreenContext& context, IMigrationTopPresenter& presenter,
                 IManualModalMaskController& manualMask)
        : ModalBase(context, ModalIndex::MigrationTop, presenter) {
        // The mask is captured by reference, so it has to outlive this listener.
        Listen(closeOrBack(presenter.onClose()), [this, &manualMask] {
            Dismiss();
            manualMask.Off();
        });
        Listen(presenter.onTransfer(), [this] { GoOnTo(ModalIndex::MigrationExplain); });
        Listen(presenter.onImport(), [this] { GoOnTo(ModalIndex::MigrationImport); });
    }

private:
    void GoOnTo(ModalIndex next) const {
        PlayClick();
        modals().Change(next);
    }
};

} // namespace Orlep
