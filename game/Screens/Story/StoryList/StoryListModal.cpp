/*
 * Opens the list of read episodes and turns a click on one of them into a replay. The episode goes
 * into the repository first, then the screen is covered, and only then is the story pushed.
 */
#include "game/Screens/Story/StoryList/StoryListModal.h"

#include "framework/UI/ITransition.h"
#include "game/Player/ITaskController.h"
#include "game/Save/IStoryRepository.h"
#include "game/Screens/Story/StoryList/StoryListPresenter.h"
#include "game/Screens/Story/StoryTables.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {

StoryListModal::StoryListModal(Deps deps)
    : ModalBase(deps.context, ModalIndex::StoryList, deps.presenter), m_Deps(deps) {
    DismissOn(m_Deps.presenter.onClose());
    Listen(m_Deps.presenter.onClickEpisode(), [this](int id) { return OnClickEpisode(id); });
}

Task<> StoryListModal::Begin() {
    // Loaded before the presenter opens, because the rows set their label keys during that call.
    co_await localize().PreloadTable(StoryTables::story);
    co_await m_Deps.presenter.Open(m_Deps.tasks.taskProgressData(), m_Deps.episodes.dataList());
}

Task<> StoryListModal::OnClickEpisode(int id) {
    PlayClick();
    const EpisodeMasterData* episode = m_Deps.episodes.Find(&EpisodeMasterData::id, id);
    if (!episode) co_return;
    m_Deps.story.SetLoadId(id, episode->chapter);
    // Marks a replay; the task list sets the same flag to false for a first reading.
    m_Deps.story.SetOpenByStoryList(true);
    co_await m_Deps.transition.Start();
    // Only the story lifts the fade, so the request must not be dropped.
    co_await WaitUntilUnreserved();
    modals().Push(ModalIndex::Story);
}

} // namespace Orlep
