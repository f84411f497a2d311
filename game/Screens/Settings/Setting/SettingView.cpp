/*
 * Ties the settings dialog's toggles to the volume controller and its buttons to streams that the
 * owner listens to. A flipped toggle stores the new state, plays the click and then publishes the
 * change, so a subscriber that reads the controller finds the new state. The modal buttons are
 * folded into one stream of indices.
 */
#include "game/Screens/Settings/Setting/SettingView.h"

#include "engine/Services/IApplication.h"
#include "framework/Audio/AudioVolumeController.h"
#include "framework/Audio/IAudioPlayer.h"
#include "game/Data/SoundNameKeys.h"

namespace Orlep {

SettingView::SettingView(Node& node, Deps deps) : LogsDispose(node), m_Deps(deps) {
    Listen(m_BgmToggle.onValueChanged(), [this](bool isOn) {
        m_Deps.volume.SetBGMActive(isOn);
        m_Deps.audio.PlaySE(SoundNameKeys::seClick);
        m_ChangeBgmEnable.Publish(isOn);
    });
    Listen(m_SeToggle.onValueChanged(), [this](bool isOn) {
        m_Deps.volume.SetSEActive(isOn);
        m_Deps.audio.PlaySE(SoundNameKeys::seClick);
        m_ChangeSeEnable.Publish(isOn);
    });
}

Stream<ModalIndex> SettingView::changeModalIndex() {
    return Merge(m_HelpButton.onClick().As(ModalIndex::Help), m_CoinDetailButton.onClick().As(ModalIndex::CoinDetail),
                 m_DeleteAccountButton.onClick().As(ModalIndex::DeleteAccountOption),
                 m_DebugButton.onClick().As(ModalIndex::Debug),
                 m_ServerDebugButton.onClick().As(ModalIndex::ServerDebug));
}

void SettingView::Set(bool isTitle, bool enableGdpr) {
    // Without notifying, because the constructor's listeners would otherwise play a click and
    // publish a change nobody made.
    m_BgmToggle.SetOnWithoutNotify(m_Deps.volume.GetBGMActive());
    m_SeToggle.SetOnWithoutNotify(m_Deps.volume.GetSEActive());
    m_GdprButton.SetActive(enableGdpr);
    m_TitleButton.SetActive(!isTitle);
    // Both conditions must hold: on the title even a developer doesn't get this row.
    m_DeveloperRow.SetActive(!isTitle && m_Deps.application.isDeveloper());
}

} // namespace Orlep
