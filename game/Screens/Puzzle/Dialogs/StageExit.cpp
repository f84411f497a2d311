/*
 * Tells what giving up a stage puts at risk, logs the state of the hearts after a loss, and leads
 * back to the store. The checks and the log only read the player's state; ChangeToCandyStore is
 * the step that changes it, by ending the stage through the fee.
 */
#include "game/Screens/Puzzle/Dialogs/StageExit.h"

#include "framework/UI/ITransition.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Data/ITutorialManager.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IStaminaController.h"
#include "game/Screens/Common/IStageFee.h"
#include "game/Server/ApiUtility.h"
#include "game/Server/ILogDataManager.h"
#include "game/Services/IAnalyticsManager.h"

namespace Orlep {

bool StageExit::isHeartAtStake() const {
    // A bonus stage puts no heart at stake, even while hearts are limited.
    return !m_Deps.stamina.isInfinite() && !m_Deps.play.isBonus();
}

bool StageExit::isStreakAtStake() const {
    return m_Deps.player.playerData().streakNum > 0 && m_Deps.tutorials.IsCompleted(TutorialType::Streak);
}

void StageExit::AddStaminaLog() const {
    if (m_Deps.stamina.isInfinite()) return;
    const StaminaData& hearts = m_Deps.stamina.staminaData();
    const LocalTime recoverStart = DatetimeFormat::ParseOrEarliest(hearts.recoverStartTime, m_Deps.clock);
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::Stamina, hearts.stamina, LogAction::PuzzleFailed);
    m_Deps.actionLog.AppendUpdateData(LogDataId::StaminRecoverStartTime,
                                      ApiUtility::ToServerDateTimeStr(m_Deps.clock, recoverStart),
                                      LogAction::PuzzleFailed);
}

Task<> StageExit::ChangeToCandyStore() {
    // Comes before the first wait, so that booking the stage's end does not depend on the
    // transition getting through.
    m_Deps.fee.End();
    co_await m_Deps.transition.Start();
    // Nothing sets the play's moves left, so a stage given up reports "0" here, as it always has; the event's readers
    // know it by that value, so it is kept.
    m_Deps.analytics.SendStageEnd(m_Deps.play.stageNum(), false, m_Deps.play.movesLeft());
    // The dialogs stay open until the transition's start has been awaited.
    m_Deps.screen.modals.CloseAll();
    m_Deps.screen.menus.ChangeIndex(MenuIndex::CandyStore);
}

} // namespace Orlep
