/*
 * Shows the sound switches and the links of the settings dialog, and leaves acting on the links to
 * whoever subscribes. Set has to run for the toggles to match the stored state, since the
 * constructor only attaches listeners. From then on the toggles write straight to the volume
 * controller, while button presses only travel out through the streams.
 */
#pragma once

#include "game/Data/ModalIndex.h"
#include "game/Screens/Common/DismissibleView.h"

namespace Engine {
class IApplication;
}

namespace Corvane {
class AudioVolumeController;
class IAudioPlayer;
} // namespace Corvane

namespace Orlep {

class SettingView final : public LogsDispose<DismissibleView> {
public:
    struct Deps {
        IAudioPlayer& audio;
        AudioVolumeController& volume;
        IApplication& application;
    };
    SettingView(Node& node, Deps deps);

    Stream<> onTitle() { return m_TitleButton.onClick(); }
    Stream<> onGdpr() { return m_GdprButton.onClick(); }
    Stream<> onTerms() { return m_TermsButton.onClick(); }
    Stream<> onPolicy() { return m_PolicyButton.onClick(); }
    Stream<> onContactObserve() { return m_ContactButton.onClick(); }
    Stream<ModalIndex> changeModalIndex();
    /// The channel has been switched, and the choice stored, by then.
    Stream<bool> changeBgmEnable() { return m_ChangeBgmEnable; }
    // Published in the same order as the music switch: stored, clicked, then announced.
    Stream<bool> changeSeEnable() { return m_ChangeSeEnable; }

    /// Shows the stored switches, and the buttons that apply here.
    void Set(bool isTitle, bool enableGdpr);

private:
    // The struct is copied but holds references, so the three services must outlive the view.
    Deps m_Deps;
    // These member initialisers run before the constructor's body, so both toggles are bound when
    // it starts listening to them.
    ToggleBase& m_BgmToggle = Bind<ToggleBase>("BgmToggle");
    ToggleBase& m_SeToggle = Bind<ToggleBase>("SeToggle");
    ButtonBase& m_HelpButton = Bind<ButtonBase>("HelpButton");
    ButtonBase& m_CoinDetailButton = Bind<ButtonBase>("CoinDetailButton");
    ButtonBase& m_TermsButton = Bind<ButtonBase>("TermsButton");
    ButtonBase& m_PolicyButton = Bind<ButtonBase>("PolicyButton");
    ButtonBase& m_ContactButton = Bind<ButtonBase>("ContactButton");
    ButtonBase& m_GdprButton = Bind<ButtonBase>("GdprButton");
    ButtonBase& m_DeleteAccountButton = Bind<ButtonBase>("DeleteAccountButton");
    ButtonBase& m_TitleButton = Bind<ButtonBase>("TitleButton");
    Node& m_DeveloperRow = BindNode("DeveloperRow");
    ButtonBase& m_DebugButton = Bind<ButtonBase>("DebugButton");
    ButtonBase& m_ServerDebugButton = Bind<ButtonBase>("ServerDebugButton");
    // Fed by the toggles' listeners alone, so a refresh through Set reaches no subscriber.
    Subject<bool> m_ChangeBgmEnable;
    Subject<bool> m_ChangeSeEnable;
};

} // namespace Orlep
