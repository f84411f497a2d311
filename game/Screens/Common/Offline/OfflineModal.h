#pragma once

#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Common/Offline/OfflinePresenter.h"

namespace Orlep {

/// Says that what the player asked for needs the network. The back key leaves it open.
class OfflineModal final : public ModalBase {
public:
    OfflineModal(const ScreenContext& context, IOfflinePresenter& presenter)
        : ModalBase(context, ModalIndex::Offline, presenter) {
        Listen(presenter.onClose(), [this] { Dismiss(); });
    }
};

} // namespace Orlep
