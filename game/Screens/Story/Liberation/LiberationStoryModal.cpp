/*
 * Runs a two-step dialog: the first tap taken between animations turns the panels, the next pops
 * the modal. Begin opens the presenter with the repository's chapter. Close lets the view finish
 * before it notifies the tutorials, plays the queued announcements and checks for an interstitial,
 * in that order.
 */
#include "game/Screens/Story/Liberation/LiberationStoryModal.h"

#include "game/Data/IRemoteConfig.h"
#include "game/Data/ITutorialManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Save/IStoryRepository.h"
#include "game/Screens/Common/IInterstitialChecker.h"
#include "game/Screens/Story/Liberation/LiberationStoryModalPresenter.h"

namespace Orlep {

LiberationStoryModal::LiberationStoryModal(Deps deps)
    : ModalBase(deps.context, ModalIndex::LiberationStory, deps.presenter), m_Deps(deps) {
    m_RemoteReady = m_Deps.remoteConfig.WhenReady(
        [this] { m_InterstitialCount = m_Deps.remoteConfig.GetInt("AD_INTERSTITIAL_STORY_COUNT"); });
    Listen(Merge(m_Deps.presenter.onClick(), onBack()), [this] { OnClick(); });
}

Task<> LiberationStoryModal::Begin() {
    return m_Deps.presenter.Open(m_Deps.story.GetChapterId());
}

Task<> LiberationStoryModal::Close() {
    co_await m_Deps.presenter.Close();
    m_Deps.tutorials.NotifyCloseModal();
    co_await m_Deps.ticker.PlayAllQueuedCommonTextAsync();
    m_Deps.interstitials.Check(m_InterstitialCount);
}

// Taps and the back button both end here; while an animation runs or no view exists, they are
// dropped without a click sound.
void LiberationStoryModal::OnClick() {
    if (m_Deps.presenter.isPlayingAnim()) return;
    PlayClick();
    if (m_Deps.presenter.isViewClear())
        m_Deps.presenter.ChangeToStart().Forget();
    else
        modals().Pop();
}

} // namespace Orlep
