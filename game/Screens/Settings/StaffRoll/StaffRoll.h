/*
 * Shows the credits as a modal with two ways out.
 */
#pragma once

#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Settings/StaffRoll/StaffRollPresenter.h"

namespace Orlep {

/// The credits.
class StaffRoll final : public ModalBase {
public:
    StaffRoll(const ScreenContext& context, IStaffRollPresenter& presenter)
        : ModalBase(context, ModalIndex::StaffRoll, presenter) {
        Listen(onBack(), [this] { Dismiss(); });
        // Unlike going back, which dismisses just this dialog, the close button plays the cancel
        // sound and closes the whole stack.
        Listen(presenter.onClose(), [this] {
            PlayCancel();
            modals().CloseAll();
        });
    }
};

} // namespace Orlep
