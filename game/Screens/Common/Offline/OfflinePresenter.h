/*
 * Opens the layout "OfflineView" and leaves the way out to the closable presenter base, adding
 * only the layout's name and the choice to keep the view.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Common/Offline/OfflineView.h"

namespace Orlep {

class IOfflinePresenter : public IClosablePresenter {};

class OfflinePresenter final : public ClosablePresenter<OfflineView, IOfflinePresenter> {
public:
    OfflinePresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "OfflineView", AfterClose::Keep) {}
};

} // namespace Orlep
