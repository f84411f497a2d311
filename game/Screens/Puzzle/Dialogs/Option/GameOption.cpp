/*
 * Connects the pause dialog's inputs to their effects and decides how giving up proceeds. While a
 * heart or a streak is at stake, GiveUp hands over to the failed dialog; otherwise it leaves for
 * the candy store at once.
 */
#include "game/Screens/Puzzle/Dialogs/Option/GameOption.h"

#include "engine/Services/IApplication.h"
#include "engine/Services/ISceneLoader.h"
#include "game/Screens/Common/IPuzzleFailed.h"
#include "game/Screens/Puzzle/Dialogs/Option/GameOptionPresenter.h"
#include "game/Services/VibrationController.h"

namespace Orlep {

GameOption::GameOption(Deps deps) : StageModal(deps.context, ModalIndex::GameOption, deps.presenter), m_Deps(deps) {
    IGameOptionPresenter& presenter = m_Deps.presenter;
    OnInput(closeOrBack(presenter.onClose()), [this] { Dismiss(); });
    OnInput(presenter.onSuspend(), [this] { return GiveUp(); });
    OnInput(presenter.changeModalIndex(), [this](ModalIndex index) {
        PlayClick();
        modals().Push(index);
    });
    // The view has switched the channel by now, so the click can be heard when effects come on,
    // and effects still sounding are cut when they go off.
    Listen(presenter.changeSeEnable(), [this](bool isOn) { isOn ? PlayClick() : audio().StopAllSENoLoop(); });
    Listen(presenter.changeVibrationEnable(), [this](bool isOn) {
        PlayClick();
        m_Deps.vibration.SetEnabled(isOn);
    });
}

Stream<bool> GameOption::changeBgmEnable() {
    return m_Deps.presenter.changeBgmEnable();
}

Task<> GameOption::Show() {
    // Only the game scene has the debug menu.
    const bool offersDebugMenu = m_Deps.application.isDeveloper() && m_Deps.scenes.activeScene() == "Game";
    return m_Deps.presenter.Open(m_Deps.vibration.isEnabled(), offersDebugMenu);
}

Task<> GameOption::GiveUp() {
    PlayClick();
    if (m_Deps.exit.isHeartAtStake() || m_Deps.exit.isStreakAtStake()) {
        // Set before the change, because the failed dialog reads the flag as it opens to start on
        // a page that names a loss.
        m_Deps.failed.SetBySuspend(true);
        modals().Change(ModalIndex::PuzzleFailed);
        return {};
    }
    BeginLeaving();
    m_Deps.exit.AddStaminaLog();
    return m_Deps.exit.ChangeToCandyStore();
}

} // namespace Orlep
