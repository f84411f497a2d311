/*
 * Holds the pause dialog's switches and buttons and offers them as streams. Music and effects are
 * switched by the view itself and then announced through its own subjects, while the vibration
 * toggle is passed on for its listener to apply.
 */
#pragma once

#include "game/Data/ModalIndex.h"
#include "game/Screens/Common/Views.h"

namespace Corvane {
class AudioVolumeController;
}

namespace Orlep {

class GameOptionView final : public ModalViewBase {
public:
    struct Deps {
        AudioVolumeController& volume;
    };
    GameOptionView(Node& node, Deps deps);

    // The close button and a tap on the mask count as the same request.
    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }
    Stream<> onSuspend() { return m_SuspendButton.onClick(); }
    Stream<ModalIndex> changeModalIndex() { return m_DebugButton.onClick().As(ModalIndex::Debug); }
    /// The channel has been switched, and the choice stored, by then.
    Stream<bool> changeBgmEnable() { return m_ChangeBgmEnable; }
    Stream<bool> changeSeEnable() { return m_ChangeSeEnable; }
    Stream<bool> changeVibrationEnable() { return m_VibrationToggle.onValueChanged(); }

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(bool activeVibration, bool offersDebugMenu) {
        // The switches are set before the dialog opens, so they do not change in front of the
        // player.
        Set(activeVibration, offersDebugMenu);
        return ModalViewBase::Open();
    }

private:
    /// Shows the stored switches, without publishing them.
    void Set(bool activeVibration, bool offersDebugMenu);

    Deps m_Deps;
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    ButtonBase& m_SuspendButton = Bind<ButtonBase>("SuspendButton");
    ButtonBase& m_DebugButton = Bind<ButtonBase>("DebugButton");
    ToggleBase& m_BgmToggle = Bind<ToggleBase>("BgmToggle");
    ToggleBase& m_SeToggle = Bind<ToggleBase>("SeToggle");
    ToggleBase& m_VibrationToggle = Bind<ToggleBase>("VibrationToggle");
    // Listeners get these subjects instead of the toggles' own streams, so they cannot run before
    // the volume has been switched.
    Subject<bool> m_ChangeBgmEnable;
    Subject<bool> m_ChangeSeEnable;
};

} // namespace Orlep
