/*
 * Passes the splash view's start signal on to the page. The view is kept after closing, so state
 * such as m_DoClose carries over to the next showing.
 */
#pragma once

#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Title/Splash/SplashView.h"

namespace Orlep {

class ISplashPresenter : public IPresenter {
public:
    virtual Stream<> onStartObserve() = 0;
};

class SplashPresenter final : public Presenter<SplashView, ISplashPresenter> {
public:
    SplashPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "SplashView", AfterClose::Keep, SceneSlotIndex::StandardCanvas) {}

    Stream<> onStartObserve() override { return Relay(&SplashView::onStartObserve); }
};

} // namespace Orlep
