/*
 * Gives the credits a presenter type of their own and names the view to load, leaving all
 * behaviour to the shared notice presenter.
 */
#pragma once

#include "game/Screens/Common/Notice.h"
#include "game/Screens/Settings/StaffRoll/StaffRollView.h"

namespace Orlep {

class IStaffRollPresenter : public IClosablePresenter {};

class StaffRollPresenter final : public NoticePresenter<IStaffRollPresenter, StaffRollView> {
public:
    StaffRollPresenter(FrameLoop& loop, IViewLoader& loader) : NoticePresenter(loop, loader, "StaffRollView") {}
};

} // namespace Orlep
