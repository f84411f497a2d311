#pragma once

#include "game/Screens/Common/Information/InformationPresenter.h"
#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

/// A notice whose whole content is its layout. Leaving it closes every dialog. No scene registers it.
class Information final : public ModalBase {
public:
    Information(const ScreenContext& context, IInformationPresenter& presenter)
        : ModalBase(context, ModalIndex::Info, presenter) {
        Listen(presenter.changeModalIndex(), [this](ScreenIndex index) { modals().Change(index); });
    }
};

} // namespace Orlep
