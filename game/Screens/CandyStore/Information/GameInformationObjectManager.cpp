/*
 * Shows queued announcements one at a time with a gap between them, and a new customer's card at
 * once, past the queue. Both are created in the same canvas area, which Clear empties along with
 * the queue.
 */
#include "game/Screens/CandyStore/Information/GameInformationObjectManager.h"

#include "game/Data/SoundNameKeys.h"
#include "game/Screens/CandyStore/Information/NoticeViews.h"

namespace Orlep {
namespace {

constexpr SceneSlotIndex Area = SceneSlotIndex::InformationCanvasArea;

} // namespace

GameInformationObjectManager::GameInformationObjectManager(Node& node, Deps deps) : Component(node), m_Deps(deps) {
    m_Deps.audio.Preload(SoundNameKeys::seInformation).Forget();
}

void GameInformationObjectManager::PlayNewCustomer(const CustomerMasterData& data) {
    m_Deps.loader.Create<NewCustomerInformationView>("NewCustomerInformationView", Area).Init(data);
    m_Deps.audio.PlaySE(SoundNameKeys::seNewCustomer);
}

void GameInformationObjectManager::Clear() {
    m_Waiting.clear();
    m_Deps.slots.Get(Area)->DestroyChildren();
}

void GameInformationObjectManager::OnUpdate() {
    // The gap runs down even with nothing queued, so an announcement that comes late is shown at
    // the next update.
    if (m_InformationWaitSecond > 0) m_InformationWaitSecond -= loop().deltaTime();
    if (m_Waiting.empty() || m_InformationWaitSecond > 0) return;

    const CommonTextData next = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    m_InformationWaitSecond = m_WaitInfoSecondMax;
    Show(next);
}

void GameInformationObjectManager::Show(const CommonTextData& data) {
    // The shuffle differs in its layout alone; the same view class drives both.
    const char* layout = data.textKey == AnnouncementView::ShuffleKey ? "AnnouncementShuffle" : "Announcement";
    m_Deps.loader.Create<AnnouncementView>(layout, Area).Init(data);
    m_Deps.audio.PlaySE(SoundNameKeys::seInformation);
}

} // namespace Orlep
