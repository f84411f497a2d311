/*
 * Passes the consent view's buttons on to the dialog behind an interface. Relay is given a method
 * of the view class, not a view, so the dialog can subscribe without holding one.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Settings/FirstService/FirstServiceView.h"

namespace Orlep {

class IFirstServicePresenter : public IClosablePresenter {
public:
    virtual Stream<> onConfirm() = 0;
    virtual Stream<> onPolicy() = 0;
    virtual Stream<> onTerms() = 0;
};

class FirstServicePresenter final : public ClosablePresenter<FirstServiceView, IFirstServicePresenter> {
public:
    // Keep retains the view after closing, unlike the Dispose of the help pages.
    FirstServicePresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "FirstServiceView", AfterClose::Keep) {}

    Stream<> onConfirm() override { return Relay(&FirstServiceView::onConfirm); }
    Stream<> onPolicy() override { return Relay(&FirstServiceView::onPolicy); }
    Stream<> onTerms() override { return Relay(&FirstServiceView::onTerms); }
};

} // namespace Orlep
