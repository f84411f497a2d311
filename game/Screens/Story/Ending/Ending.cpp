/*
 * Runs the ending from the lifting of the fade to the way out. Begin notes the last music and puts
 * the ending's own in its place. OnClose then either records a first viewing and loads the title,
 * or pops the dialog and brings the noted music back.
 */
#include "game/Screens/Story/Ending/Ending.h"

#include "engine/Services/ISceneLoader.h"
#include "framework/UI/ITransition.h"
#include "game/Data/ITutorialManager.h"
#include "game/Player/ITaskController.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Screens/Common/Review/Review.h"
#include "game/Screens/Story/Ending/EndingPresenter.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

Ending::Ending(Deps deps)
    : StoryPageModal(deps.context, ModalIndex::Ending, deps.presenter, deps.ads, deps.volume), m_Deps(deps) {
    Listen(m_Deps.presenter.onClose(), [this] { OnClose(); });
}

Task<> Ending::Begin() {
    // The same dialog can open again for a replay, which the last exit must not block.
    m_IsLeaving = false;
    SetShowing(true);
    // Must be read before the ending's own track starts, or a replay would go back to that one.
    m_BeforeBgmName = audio().lastBgmName();
    co_await audio().StopBGM();
    co_await m_Deps.presenter.Open();
    co_await m_Deps.transition.End();
    audio().PlayBGM(SoundNameKeys::bgmEnding).Forget();
}

void Ending::OnClose() {
    // The first viewing's exit marks the ending as viewed, so a second tap would take it for a replay.
    if (std::exchange(m_IsLeaving, true)) return;
    if (!m_Deps.tasks.isViewedEnding()) return MoveScene().Forget();
    modals().Pop();
    audio().PlayBGM(m_BeforeBgmName).Forget();
}

void Ending::RecordFirstViewing() {
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::ViewedEndingFlag, 1, LogAction::ReadEpisode);
    m_Deps.tasks.SetViewedEnding(true);
    m_Deps.tutorials.RemoveComplete_EndContent();
    // The save follows the change of the viewed flag and the tutorials, so that it can include
    // both.
    m_Deps.save.Save();
    m_Deps.review.SetEnding();
}

Task<> Ending::MoveScene() {
    RecordFirstViewing();
    audio().StopAllSE();
    co_await audio().StopBGM();
    co_await m_Deps.transition.Start();
    m_Deps.volume.PauseSE(false);
    // The dialogs are closed only after the wait for the transition, just before the title is
    // loaded.
    modals().CloseAll();
    co_await m_Deps.scenes.Load("Title");
}

} // namespace Orlep
