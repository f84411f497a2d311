/*
 * Opens the streak explanation with the player's current streak and lets its button start the
 * stage through the shared entrance.
 */
#include "game/Screens/Puzzle/Dialogs/StreakDetail/StreakDetail.h"

#include "game/Player/IPlayerDataController.h"
#include "game/Screens/Puzzle/Dialogs/StreakDetail/StreakDetailPresenter.h"

namespace Orlep {

StreakDetail::StreakDetail(Deps deps)
    : StageModal(deps.context, ModalIndex::StreakDetail, deps.presenter), m_Deps(deps) {
    OnInput(closeOrBack(m_Deps.presenter.onClose()), [this] { Dismiss(); });
    OnInput(m_Deps.presenter.onToPuzzle(), [this] { Play(); });
}

Task<> StreakDetail::Show() {
    return m_Deps.presenter.Open(m_Deps.player.playerData().streakNum);
}

void StreakDetail::Play() {
    // Without a heart the press does nothing: the dialog stays and nothing is charged.
    if (!m_Deps.entrance.HasHeart()) return;
    BeginLeaving();
    PlayClick();
    // Charge and unlimited items are settled before Enter starts the stage.
    m_Deps.entrance.Charge();
    m_Deps.entrance.AddUnlimitedItems();
    m_Deps.entrance.Enter();
}

} // namespace Orlep
