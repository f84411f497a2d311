/*
 * Trades a video for a different challenge stage. The skip button only starts the video; the
 * reward is collected in Close, which swaps the stage before the dialog goes. Closing without a
 * reward leaves the stage as it was.
 */
#include "game/Screens/Puzzle/Dialogs/ChallengeSkip/ChallengeSkip.h"

#include "game/Player/IChallengeManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Screens/Common/ICandyStoreGameMenu.h"
#include "game/Screens/Puzzle/Dialogs/ChallengeSkip/ChallengeSkipPresenter.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

ChallengeSkip::ChallengeSkip(Deps deps)
    : ModalBase(deps.videos.screen, ModalIndex::ChallengeSkip, deps.presenter), m_Deps(deps) {
    Listen(m_Deps.presenter.onClose(), [this] { Dismiss(); });
    Listen(m_Deps.presenter.onSkip(), [this] {
        PlayClick();
        m_Video.Start();
    });
}

Task<> ChallengeSkip::Begin() {
    // Throws if there is no stage to swap.
    m_Deps.finder.DrawnChallenge();
    return m_Deps.presenter.Open(m_Video.hasAdSkip());
}

Task<> ChallengeSkip::Close() {
    if (m_Video.TakeReward()) SwapStage();
    return ModalBase::Close();
}

void ChallengeSkip::SwapStage() {
    m_Deps.challenge.SetNextStage();
    // The count belonged to the stage just given up. The same zero is logged, so that log and
    // player data agree.
    m_Deps.player.playerData().playCountForCurrentStage = 0;
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::CurrentStagePlayCount, 0, LogAction::PuzzleClear);
    m_Deps.store.UpdateStage();
    // The start dialog beneath still shows the old stage.
    modals().CloseAll();
    m_Deps.information.PlayCommonText("STR_INFORMATION_005", 0);
}

} // namespace Orlep
