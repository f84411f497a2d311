#include "game/Screens/CandyStore/Page/Prologue.h"

#include "game/Player/ITaskController.h"
#include "game/Save/IStoryRepository.h"
#include "game/Screens/Common/IOpening.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

// The steps are handlers, not waits, so that no save can fall between a dialog's end and what follows from it.
Task<> Prologue::Play() {
    const TaskProgressData progress = m_Deps.tasks.taskProgressData();
    const bool needsOpening = progress.currentChapter == 0;
    if (!needsOpening && (progress.currentChapter != 1 || progress.readedEpisode != 0)) return {};

    const TaskSource<> finished;
    Listen(m_Deps.story.onStoryEnd().Take(1), [this, finished] {
        OnCloseFirstEpisode();
        finished.SetResult();
    });

    // An episode that was interrupted has been reopened by the loading of the save.
    if (needsOpening) {
        modals().Push(ModalIndex::Opening);
        Listen(m_Deps.opening.onEnable().changes().Where(std::logical_not<>()).Take(1), [this] { OnCloseOpening(); });
    } else if (m_Deps.story.storyPlayingData().storyId == 0) {
        OnCloseOpening();
    }
    return finished.task();
}

void Prologue::OnCloseOpening() {
    const TaskMasterData episode = m_Deps.tasks.GetFirstEpisode().value();
    m_Deps.story.SetLoadId(episode.talkId, episode.chapter);
    m_Deps.story.SetPlayingTalkData(episode.talkId, episode.chapter);
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::PlayingStoryId, episode.talkId, LogAction::ReadEpisode);
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::PlayingChapterId, episode.chapter, LogAction::ReadEpisode);
    modals().Change(ModalIndex::Story);
}

void Prologue::OnCloseFirstEpisode() {
    ITaskController& tasks = m_Deps.tasks;
    tasks.SetReadEpisode(tasks.GetFirstEpisode().value().episode);
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::CurrentChapter, tasks.currentChapter(), LogAction::ReadTutorial);
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::ReadedEpiosode, tasks.readEpisode(), LogAction::ReadTutorial);
}

} // namespace Orlep
