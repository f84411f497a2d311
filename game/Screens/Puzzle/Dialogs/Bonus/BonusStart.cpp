/*
 * Offers a bonus stage and carries out the player's choice. Show picks the stage into m_Stage,
 * which both ways out then read. Play merely starts the video, and the earned event is what leads
 * into the puzzle. Skipping moves the player's bonus number on.
 */
#include "game/Screens/Puzzle/Dialogs/Bonus/BonusStart.h"

#include "framework/UI/ITransition.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Screens/Common/ICandyStoreGameMenu.h"
#include "game/Screens/Common/IInterstitialChecker.h"
#include "game/Screens/Puzzle/Dialogs/Bonus/BonusStartPresenter.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

BonusStart::BonusStart(Deps deps)
    : StageModal(deps.videos.screen, ModalIndex::BonusStart, deps.presenter), m_Deps(deps) {
    OnInput(m_Deps.presenter.onPlay(), [this] {
        PlayClick();
        m_Video.Start();
    });
    OnInput(m_Video.onEarned(), [this] { return ChangeToPuzzle(); });
    OnInput(m_Deps.presenter.onSkip(), [this] { Skip(); });
    OnInput(m_Deps.presenter.onClose(), [this] {
        Dismiss();
        m_Deps.interstitials.Check(1);
    });
}

Task<> BonusStart::Show() {
    m_Stage = m_Deps.finder.BonusAt(m_Deps.player.playerData().stageNum);
    m_Deps.entrance.PrepareStreak();
    return m_Deps.presenter.Open(m_Video.hasAdSkip());
}

Task<> BonusStart::ChangeToPuzzle() {
    BeginLeaving();
    co_await m_Deps.transition.Start();
    // The play data is filled in before the items are updated and the stage is entered.
    m_Deps.play.SetPlayData(m_Stage.bonusNum, m_Stage.stageId, {}, true, false);
    m_Deps.play.UpdateEnableActiveItems();
    m_Deps.entrance.Enter();
}

void BonusStart::Skip() {
    BeginLeaving();
    PlayClick();
    const int nextBonus = m_Stage.bonusNum + 1;
    // Counts from the offered stage: passing up bonus 3 stores and logs 4.
    m_Deps.player.playerData().bonusNum = nextBonus;
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::BonusNum, nextBonus, LogAction::PuzzleClear);
    m_Deps.store.UpdateStage();
    modals().Pop();
}

} // namespace Orlep
