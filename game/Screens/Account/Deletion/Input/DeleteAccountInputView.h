#pragma once

#include "framework/Common/ILogger.h"
#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

/// A button that has to be held down for five seconds without a break, and the gauge that shows how far that has got.
class DeleteAccountInputView final : public DismissibleView {
public:
    struct Deps {
        ILogger& logger;
    };
    DeleteAccountInputView(Node& node, Deps deps);

    /// At most once for each opening.
    Stream<> onDelete() { return m_OnDelete; }
    /// True as the button goes down, false as it comes up.
    Stream<bool> onPressDelete();

    Task<> Open() override;
    Task<> Close() override;

private:
    static constexpr double s_DeletePressTime = 5;

    void OnUpdate() override;

    ButtonBase& m_DeleteButton = Bind<ButtonBase>("DeleteButton");
    Image& m_GaugeBar = Bind<Image>("HoldGauge/Fill");
    Subject<> m_OnDelete;
    double m_PressedTime = 0;
    bool m_IsPressDelete = false;
    bool m_CanFire = false;
};

} // namespace Orlep
