#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Settings/StaffRoll/StaffRollView.h"

namespace Orlep {

class IStaffRollPresenter : public IClosablePresenter {};

class StaffRollPresenter final : public ClosablePresenter<StaffRollView, IStaffRollPresenter> {
public:
    StaffRollPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "StaffRollView", AfterClose::Keep) {}
};

} // namespace Orlep
