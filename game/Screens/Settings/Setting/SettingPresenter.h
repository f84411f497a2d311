/*
 * Relays the options view's events to the dialog and opens the view in the form that fits the
 * scene. The dialog calls Open with two flags; these are set on the view before the ordinary
 * opening starts.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Settings/Setting/SettingView.h"

namespace Orlep {

class ISettingPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Stream<> onTitle() = 0;
    virtual Stream<> onGdpr() = 0;
    virtual Stream<> onTerms() = 0;
    virtual Stream<> onPolicy() = 0;
    virtual Stream<> onContactObserve() = 0;
    virtual Stream<ModalIndex> changeModalIndex() = 0;
    virtual Stream<bool> changeBgmEnable() = 0;
    virtual Stream<bool> changeSeEnable() = 0;
    // isTitle is true when the title menu is active; enableGdpr tells whether the privacy options
    // are available.
    virtual Task<> Open(bool isTitle, bool enableGdpr) = 0;
};

class SettingPresenter final : public ClosablePresenter<SettingView, ISettingPresenter> {
public:
    SettingPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "SettingView", AfterClose::Keep) {}

    using Presenter::Open;

    Stream<> onTitle() override { return Relay(&SettingView::onTitle); }
    Stream<> onGdpr() override { return Relay(&SettingView::onGdpr); }
    Stream<> onTerms() override { return Relay(&SettingView::onTerms); }
    Stream<> onPolicy() override { return Relay(&SettingView::onPolicy); }
    Stream<> onContactObserve() override { return Relay(&SettingView::onContactObserve); }
    Stream<ModalIndex> changeModalIndex() override { return Relay(&SettingView::changeModalIndex); }
    Stream<bool> changeBgmEnable() override { return Relay(&SettingView::changeBgmEnable); }
    Stream<bool> changeSeEnable() override { return Relay(&SettingView::changeSeEnable); }
    Task<> Open(bool isTitle, bool enableGdpr) override {
        // Goes through EnsureView because the flags need a view to land on before the opening. The
        // view is kept after closing, so they are set again each time.
        EnsureView().Set(isTitle, enableGdpr);
        // Resolves to the base's Open() without arguments, which the two-argument override would
        // hide but for the using-declaration.
        return Open();
    }
};

} // namespace Orlep
