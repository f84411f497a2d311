#include "game/Screens/Account/Deletion/Running/DeleteAccountRunning.h"

namespace Orlep {

Task<> DeleteAccountRunning::Begin() {
    m_TotalSeconds = 0;
    return ModalBase::Begin();
}

void DeleteAccountRunning::Tick(float deltaTime) {
    m_TotalSeconds += deltaTime;
    // While this dialog's own push is pending, that of the next would be dropped.
    if (m_TotalSeconds < s_WaitSeconds || !isInFront() || modals().isReserved()) return;
    modals().Pop();
    modals().Push(ModalIndex::DeleteAccountFinish);
}

} // namespace Orlep
