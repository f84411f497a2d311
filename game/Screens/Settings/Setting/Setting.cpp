/*
 * Routes the options dialog's events to web pages, the privacy form, further dialogs or the way
 * back to the title. The sound switches are only partly handled here: music changes are passed on
 * to whoever listens.
 */
#include "game/Screens/Settings/Setting/Setting.h"

#include "game/Screens/Common/WebPages.h"
#include "game/Screens/Settings/Setting/SettingPresenter.h"

namespace Orlep {

Setting::Setting(Deps deps) : ModalBase(deps.context, ModalIndex::Setting, deps.presenter), m_Deps(deps) {
    ISettingPresenter& presenter = m_Deps.presenter;
    DismissOn(presenter.onClose());
    Listen(presenter.onTitle(), [this] { return MoveScene(); });
    Listen(presenter.onGdpr(), [this] { m_Deps.ads.ShowPrivacyOptionsForm(); });
    Listen(presenter.onTerms(), [this] { m_Deps.webPages.OpenTerms(); });
    Listen(presenter.onPolicy(), [this] { m_Deps.webPages.OpenPrivacyPolicy(); });
    Listen(presenter.onContactObserve(), [this] { m_Deps.webPages.OpenContactForm(); });
    Listen(presenter.changeModalIndex(), [this](ModalIndex index) {
        PlayClick();
        modals().Push(index);
    });
    Listen(presenter.changeSeEnable(), [this](bool isOn) {
        // Switching sounds on needs no action here.
        if (!isOn) audio().StopAllSENoLoop();
    });
}

Stream<bool> Setting::changeBgmEnable() const {
    return m_Deps.presenter.changeBgmEnable();
}

Task<> Setting::Begin() {
    // Both flags are read at each opening, so the view follows the current menu and consent state.
    return m_Deps.presenter.Open(menus().activeIndex() == MenuIndex::Title, m_Deps.ads.CheckEnableGdpr());
}

Task<> Setting::MoveScene() {
    PlayClick();
    modals().Pop();
    // Turned off before the first wait, so the back key can't interfere during the transition.
    backKey().Enable(false);
    m_Deps.exit.ads.EnableViewBanner(false);
    co_await m_Deps.exit.transition.Start();
    m_Deps.exit.save.Save();
    co_await audio().StopBGM();
    co_await m_Deps.exit.scenes.Load("Title");
}

} // namespace Orlep
