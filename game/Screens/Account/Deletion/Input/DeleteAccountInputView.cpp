/*
 * Measures how long the delete button is held, and publishes one event when the time is reached.
 * Pointer events set the pressed flag, and OnUpdate adds up the time and draws the gauge.
 */
#include "game/Screens/Account/Deletion/Input/DeleteAccountInputView.h"

namespace Orlep {

DeleteAccountInputView::DeleteAccountInputView(Node& node, Deps deps) : DismissibleView(node) {
    Listen(onPressDelete(), [this, deps](bool isDown) {
        deps.logger.Log(isDown ? "DeleteAccountInputView : onPointerDown" : "DeleteAccountInputView : onPointerUp");
        m_IsPressDelete = isDown;
        // Only an unbroken hold counts: letting go after 4.9 seconds starts again from zero.
        if (!isDown) m_PressedTime = 0;
    });
}

Stream<bool> DeleteAccountInputView::onPressDelete() {
    return Merge(m_DeleteButton.onPointerDown().As(true), m_DeleteButton.onPointerUp().As(false));
}

Task<> DeleteAccountInputView::Open() {
    m_PressedTime = 0;
    m_IsPressDelete = false;
    m_CanFire = true;
    m_GaugeBar.SetFillAmount(0);
    return DismissibleView::Open();
}

// A second finger can close the dialog. The first must not delete the account while it fades.
Task<> DeleteAccountInputView::Close() {
    m_CanFire = false;
    return DismissibleView::Close();
}

void DeleteAccountInputView::OnUpdate() {
    if (m_IsPressDelete && m_CanFire) {
        m_PressedTime += loop().deltaTime();
        if (m_PressedTime >= s_DeletePressTime) {
            // Cleared before publishing, so that holding on cannot fire again until the next Open.
            m_CanFire = false;
            m_OnDelete.Publish();
        }
    }
    // 2.5 seconds fill half of the gauge. The last frame can overshoot, as with 5.02 seconds, so
    // the value is capped at 1.
    m_GaugeBar.SetFillAmount(static_cast<float>(std::min(m_PressedTime / s_DeletePressTime, 1.0)));
}

} // namespace Orlep
