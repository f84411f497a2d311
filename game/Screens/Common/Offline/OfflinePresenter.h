#pragma once

#include "game/Screens/Common/Offline/OfflineView.h"
#include "game/Screens/Common/Presenters.h"

namespace Orlep {

class IOfflinePresenter : public IPresenter {
public:
    virtual Stream<> onClose() = 0;
};

class OfflinePresenter final : public Presenter<OfflineView, IOfflinePresenter> {
public:
    OfflinePresenter(FrameLoop& loop, IViewLoader& loader) : Presenter(loop, loader, "OfflineView", AfterClose::Keep) {}

    Stream<> onClose() override { return Relay(&OfflineView::onClose); }
};

} // namespace Orlep
