/*
 * Puts the information dialog's view behind an interface, so that a listener to changeModalIndex
 * needs only the interface, while the presenter relays the view's stream and keeps the view after
 * a close.
 */
#pragma once

#include "game/Screens/Common/Information/InfoModalView.h"
#include "game/Screens/Common/Presenters.h"

namespace Orlep {

class IInformationPresenter : public IPresenter {
public:
    virtual Stream<ScreenIndex> changeModalIndex() = 0;
};

class InformationPresenter final : public Presenter<InfoModalView, IInformationPresenter> {
public:
    InformationPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "InfoModalView", AfterClose::Keep) {}

    Stream<ScreenIndex> changeModalIndex() override { return Relay(&InfoModalView::changeModalIndex); }
};

} // namespace Orlep
