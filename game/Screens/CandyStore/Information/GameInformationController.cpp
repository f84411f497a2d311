/*
 * Passes announcements to the ticker at once, or holds them until they are called for, oldest
 * first. Both ways meet in Display, which creates the ticker on first use.
 */
#include "game/Screens/CandyStore/Information/GameInformationController.h"

#include "game/Screens/CandyStore/Information/GameInformationObjectManager.h"

namespace Orlep {

void GameInformationController::PlayCommonText(const std::string& localizeEntry, int num) {
    Display({localizeEntry, num});
}

void GameInformationController::QueueCommonText(const std::string& localizeEntry, int num) {
    m_Held.push_back({localizeEntry, num});
}

void GameInformationController::PlayQueuedCommonText() {
    if (m_Held.empty()) return;
    CommonTextData oldest = std::move(m_Held.front());
    m_Held.pop_front();
    Display(std::move(oldest));
}

Task<> GameInformationController::PlayAllQueuedCommonTextAsync() {
    while (!m_Held.empty()) PlayQueuedCommonText();
    // The loop has handed everything over by now, so there is nothing to await; the ticker spaces
    // the announcements out itself.
    return {};
}

void GameInformationController::Clear() {
    m_Held.clear();
    // Without a ticker nothing has been shown yet, and none is created just to be emptied.
    if (m_ObjectManager) m_ObjectManager->Clear();
}

void GameInformationController::Display(CommonTextData data) {
    if (!m_ObjectManager) {
        m_ObjectManager =
            m_Loader.Create<GameInformationObjectManager>("GameInformationObjectManager", SceneSlotIndex::Empty);
    }
    m_ObjectManager->SetCommonText(std::move(data));
}

} // namespace Orlep
