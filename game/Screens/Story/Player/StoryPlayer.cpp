/*
 * Steps through the loaded episode and settles what follows it. Begin fills the view while the
 * fade is up, each onNext moves the index by one, and Close chooses between the ending, the end of
 * a chapter and a plain return. A non-zero story id in the repository's playing data marks a
 * reading that is not finished: Load resumes from it, and FinishFirstReading clears it.
 */
#include "game/Screens/Story/Player/StoryPlayer.h"

#include "framework/UI/ITransition.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/ITaskController.h"
#include "game/Save/IStoryRepository.h"
#include "game/Screens/Story/Player/StoryPresenter.h"
#include "game/Screens/Story/StoryTables.h"
#include "game/Server/ILogDataManager.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {

StoryPlayer::StoryPlayer(Deps deps) : ModalBase(deps.context, ModalIndex::Story, deps.presenter), m_Deps(deps) {
    Listen(m_Deps.presenter.onNext(), [this] { NextTalk(); });
    Listen(m_Deps.presenter.onClose(), [this] { Dismiss(); });
    Listen(m_Deps.presenter.onSkip(), [this] {
        PlayClick();
        Skip();
    });
    Listen(m_Deps.presenter.onLog(), [this] { OpenLog(); });
    Listen(onBack(), [this] { OnBack(); });
}

void StoryPlayer::Load() {
    const StoryPlayingData playing = m_Deps.repository.storyPlayingData();
    if (playing.storyId == 0) return;
    try {
        m_Deps.repository.SetLoadId(playing.storyId, playing.chapterId);
    } catch (const std::invalid_argument& error) {
        // An episode that has left the tables must not keep the rest of the save from loading.
        Log(error.what());
        m_Deps.repository.SetStoryPlayingData({});
        return;
    }
    modals().Push(ModalIndex::Story);
}

Task<> StoryPlayer::Begin() {
    if (!m_Deps.repository.GetEpisodeData() || !m_Deps.repository.GetStoryData())
        throw std::logic_error("The story dialog was opened without an episode");
    m_TalkIndex = 0;
    m_Deps.presenter.CreateView();
    // The view outlives the dialog, so the characters and bubbles of the last episode are cleared
    // before the new one is set.
    m_Deps.presenter.Reset();
    // Both tables are awaited before the first line is shown, since its text and the speaker's
    // name are looked up in them.
    co_await localize().PreloadTable(StoryTables::OfChapter(m_Deps.repository.GetChapterId()));
    co_await localize().PreloadTable(StoryTables::characterNames);
    m_Deps.presenter.Set(*m_Deps.repository.GetEpisodeData());
    ViewCurrentLine();
    co_await m_Deps.presenter.Open();

    // Taken before the cross-fade replaces it, so that ReturnFromStory can bring the earlier music
    // back.
    m_lastBgmName = audio().lastBgmName();
    audio().CrossFadeBGM(SoundNameKeys::bgmScenario).Forget();
    co_await m_Deps.transition.End();
}

Task<> StoryPlayer::Close() {
    co_await m_Deps.transition.Start();
    co_await m_Deps.presenter.Close();

    const TaskProgressData progress = m_Deps.tasks.taskProgressData();
    if (progress.currentChapter == 1 && progress.readedEpisode == 0) modals().Push(ModalIndex::HelpTutorial);
    // An id of 0 means that no reading is being tracked; then no letter is given and nothing is
    // logged.
    if (m_Deps.repository.storyPlayingData().storyId != 0) FinishFirstReading();

    if (m_Deps.repository.isLastEpisode() && !progress.isViewedEnding) {
        // The ending lifts the fade and brings its own music.
        modals().Push(ModalIndex::Ending);
        co_return;
    }
    const bool isReplay = m_Deps.repository.isOpenByStoryList();
    // A replayed last episode does not come this way. This path, like the ending's, leaves out the
    // story end callback, which a plain return reaches.
    if (m_Deps.repository.isLastEpisodeInChapter() && !isReplay) {
        // The announcements wait for the dialog that opens the next chapter.
        m_OnCloseLastEpInChapter.Publish();
        co_await ReturnFromStory();
        co_return;
    }
    if (m_Deps.tasks.IsCurrentTaskLastEpisodeInChapter() && !isReplay) m_OnCloseCurrentTaskLastEpInChapter.Publish();
    co_await ReturnFromStory();
    co_await m_Deps.ticker.PlayAllQueuedCommonTextAsync();
    m_Deps.repository.CallStoryEndCallback();
}

const std::vector<TalkData>& StoryPlayer::lines() const {
    return m_Deps.repository.GetStoryData()->talkDataList;
}

// The index may stand one past the last line: with five lines, 0 to 4 show a line and 5 is the
// end.
bool StoryPlayer::isAtEnd() const {
    return m_TalkIndex >= std::ssize(lines());
}

void StoryPlayer::ViewCurrentLine() {
    if (isAtEnd())
        m_Deps.presenter.ViewLast();
    else
        m_Deps.presenter.View(lines()[m_TalkIndex]);
}

// The view publishes onNext again after a line that only changes the scene, so one tap can pass
// several lines: if 3 and 4 are of that kind, a tap on 2 ends at 5.
void StoryPlayer::NextTalk() {
    ++m_TalkIndex;
    ViewCurrentLine();
}

// Every skipped line still goes through the view, so the background, characters and bubbles end up
// as they would after reading; then the typing is cut short.
void StoryPlayer::Skip() {
    while (!isAtEnd()) NextTalk();
    m_Deps.presenter.ForceViewAllText();
}

void StoryPlayer::OpenLog() {
    PlayClick();
    m_Deps.repository.SetLog(m_TalkIndex + 1);
    modals().Push(ModalIndex::StoryLog);
}

// Before the end, back runs through to the last line; from there it closes the dialog.
void StoryPlayer::OnBack() {
    if (isAtEnd()) return Dismiss();
    PlayCancel();
    Skip();
}

// A letter id of 0 or less means that the episode brings no letter, and then no announcement is
// queued.
void StoryPlayer::FinishFirstReading() {
    if (const int letter = m_Deps.repository.GetEpisodeData()->letterId; letter > 0) {
        m_Deps.collection.AddOwnedId(letter);
        m_Deps.ticker.QueueCommonText("STR_INFORMATION_011", 0);
    }
    // Emptying the playing data is what keeps Load from opening this episode again.
    m_Deps.repository.SetStoryPlayingData({});
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::PlayingStoryId, 0, LogAction::ReadEpisode);
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::PlayingChapterId, 0, LogAction::ReadEpisode);
}

Task<> StoryPlayer::ReturnFromStory() {
    // A resumed episode can open before the store has begun its music.
    if (!m_lastBgmName.empty()) audio().CrossFadeBGM(m_lastBgmName).Forget();
    return m_Deps.transition.End();
}

} // namespace Orlep
