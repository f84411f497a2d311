#include "framework/UI/ModalMaskController.h"

#include "framework/UI/AnimationUtility.h"

namespace Corvane {

Task<> ModalMaskController::Open() {
    return m_IsOpen ? Task<>() : ForceChangeMask(true);
}

Task<> ModalMaskController::CheckClose() {
    return m_IsOpen && m_ModalCounter < 1 ? ForceChangeMask(false) : Task<>();
}

// The newest change holds: a fade-out that it interrupts must not hide the mask afterwards.
Task<> ModalMaskController::ForceChangeMask(bool isOn) {
    m_Change.Clear();
    m_IsOpen = isOn;
    const Task<> change = m_Change.Spawn([this, isOn](Owner&) -> Task<> {
        if (isOn) m_Mask.SetActive(true);
        co_await AnimationUtility::AnimationAsync(m_Animator, isOn ? "MoveIn" : "MoveOut");
        m_Mask.SetActive(isOn);
    });
    return change.SuppressCancellation().WithoutValue();
}

} // namespace Corvane
