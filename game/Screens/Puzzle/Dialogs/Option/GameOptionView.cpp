/*
 * Ties the sound switches to the volume controller: a player's change is applied and then
 * announced, while an opening only reads the state.
 */
#include "game/Screens/Puzzle/Dialogs/Option/GameOptionView.h"

#include "framework/Audio/AudioVolumeController.h"

namespace Orlep {

GameOptionView::GameOptionView(Node& node, Deps deps) : ModalViewBase(node), m_Deps(deps) {
    Listen(m_BgmToggle.onValueChanged(), [this](bool isOn) {
        m_Deps.volume.SetBGMActive(isOn);
        m_ChangeBgmEnable.Publish(isOn);
    });
    Listen(m_SeToggle.onValueChanged(), [this](bool isOn) {
        // Applied before it is published, so that a listener that plays a sound finds the channel
        // already switched.
        m_Deps.volume.SetSEActive(isOn);
        m_ChangeSeEnable.Publish(isOn);
    });
}

void GameOptionView::Set(bool activeVibration, bool offersDebugMenu) {
    m_BgmToggle.SetOnWithoutNotify(m_Deps.volume.GetBGMActive());
    m_SeToggle.SetOnWithoutNotify(m_Deps.volume.GetSEActive());
    m_VibrationToggle.SetOnWithoutNotify(activeVibration);
    m_DebugButton.SetActive(offersDebugMenu);
}

} // namespace Orlep
