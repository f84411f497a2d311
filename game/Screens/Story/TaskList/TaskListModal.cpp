/*
 * Lists the current tasks and carries out the one that is clicked. Begin fetches the tasks, tops
 * up the story points if need be and opens the presenter with both. OnClickTask takes the price
 * and then starts an episode, enables a facility, or goes to the gacha or the ending. A click
 * arrives as an index into m_CurrentTaskList, so that list must stay the one on show.
 */
#include "game/Screens/Story/TaskList/TaskListModal.h"

#include "framework/UI/ITransition.h"
#include "game/Data/ConstantParams.h"
#include "game/Data/IRemoteConfig.h"
#include "game/Data/ITutorialManager.h"
#include "game/Player/GachaBox.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ITaskController.h"
#include "game/Save/IStoryRepository.h"
#include "game/Screens/Common/ICandyStoreGameMenu.h"
#include "game/Screens/Common/IInterstitialChecker.h"
#include "game/Screens/Story/StoryTables.h"
#include "game/Screens/Story/TaskList/TaskListPresenter.h"
#include "game/Server/ILogDataManager.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {

TaskListModal::TaskListModal(Deps deps) : ModalBase(deps.context, ModalIndex::TaskList, deps.presenter), m_Deps(deps) {
    // The number may arrive after construction; it is read only when a first reading ends.
    m_RemoteReady = m_Deps.remoteConfig.WhenReady(
        [this] { m_InterstitialCount = m_Deps.remoteConfig.GetInt("AD_INTERSTITIAL_STORY_COUNT"); });
    Listen(m_Deps.presenter.onClose(), [this] { Dismiss(); });
    // The back key has a listener of its own so that the tutorial can switch it off.
    Listen(onBack().Where([this] { return m_EnableBackKey; }), [this] { Dismiss(); });
    Listen(m_Deps.presenter.onClickTask(), [this](int index) { return OnClickTask(index); });
    Listen(m_Deps.presenter.onClickLookBack(), [this] {
        PlayClick();
        modals().Push(ModalIndex::StoryList);
    });
    Listen(m_Deps.presenter.onStepTutorial(), [this](bool isLast) { OnStepTutorial(isLast); });
}

Task<> TaskListModal::Begin() {
    const int chapter = m_Deps.tasks.currentChapter();
    const int ownedNum = GachaBox(m_Deps.prizes, m_Deps.collection, chapter).ownedNum;
    m_CurrentTaskList = m_Deps.tasks.GetCurrentTaskList();
    // Must come before the presenter opens, since the points are passed to it by value there.
    TopUpStoryPoints(ownedNum);
    // Set again at each opening, because paying for a task clears it.
    m_EnableInterstitial = true;

    co_await localize().PreloadTable(StoryTables::story);
    co_await m_Deps.presenter.Open({GetChapterNameKey(chapter), m_CurrentTaskList, ownedNum, storyPoints()});
    m_Deps.store.UpdateTaskNew(false);
    if (!m_Deps.tutorials.IsCompleted(TutorialType::Task)) {
        m_EnableBackKey = false;
        m_Deps.presenter.ViewTutorial();
    }
}

// The interstitial is checked only if the player leaves without having started a task.
Task<> TaskListModal::Close() {
    co_await m_Deps.presenter.Close();
    if (m_EnableInterstitial) m_Deps.interstitials.Check(1);
}

int TaskListModal::storyPoints() const {
    return m_Deps.player.playerData().storyPoint;
}

std::string TaskListModal::GetChapterNameKey(int chapter) const {
    const ChapterMasterData* row = m_Deps.chapters.Find(&ChapterMasterData::id, chapter);
    // A chapter with no row, or with an empty title, gets the closing title's key instead.
    return row && !row->title.empty() ? row->title : "STORY_CHAPTER_END";
}

// Whoever has cleared every stage must be able to reach the ending.
void TaskListModal::TopUpStoryPoints(int ownedNum) {
    PlayerData& player = m_Deps.player.playerData();
    // Applies only while the stage number is exactly one past the last normal stage and the ending
    // has not been viewed.
    if (player.stageNum != ConstantParams::s_LAST_NORMAL_STAGE + 1 || m_Deps.tasks.isViewedEnding()) return;
    // A draw task needs its price once for each draw still to come: at 3 points, with 10 draws
    // asked for and 4 prizes owned, that makes 18. Any other task counts once.
    int need = 0;
    for (const TaskMasterData& task : m_CurrentTaskList)
        need += task.storyPoint * (task.gachaCount >= 1 ? task.gachaCount - ownedNum : 1);
    // The points are only ever raised, never lowered.
    if (player.storyPoint >= need) return;
    player.storyPoint = need;
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::StoryPoint, need, LogAction::Init);
}

void TaskListModal::OnStepTutorial(bool isLast) {
    PlayClick();
    // Earlier steps do no more than click; the last one completes the tutorial and moves on to the
    // play note.
    if (!isLast) return;
    m_Deps.tutorials.CompleteTutorial(TutorialType::Task);
    modals().Change(ModalIndex::PlayNote);
    m_EnableBackKey = true;
}

Task<> TaskListModal::OnClickTask(int index) {
    if (index >= std::ssize(m_CurrentTaskList)) throw std::logic_error("TaskListModal:タスクが未設定です");
    // A copy, so the task stays valid across the waits below even if Begin fills the list anew.
    const TaskMasterData task = m_CurrentTaskList[index];
    // A draw task is held to this too, though nothing is charged for it here: the player must be
    // able to pay its price at least once.
    if (storyPoints() < task.storyPoint) co_return PlayCancel();

    // Draws are paid for at the machine.
    if (task.gachaCount < 1) m_Deps.player.UseSP(task.storyPoint, LogAction::ReadEpisode);
    PlayClick();
    // Read again after the payment, so that the view shows what is left.
    m_Deps.presenter.UpdateSp(storyPoints());
    // Tells Close that the player is leaving by way of a task.
    m_EnableInterstitial = false;

    switch (KindOf(task)) {
    case TaskKind::Episode:
        // The repository must hold the episode before the story takes this dialog's place.
        BeginFirstReading(task);
        co_await CoverScreen();
        modals().Change(ModalIndex::Story);
        break;
    case TaskKind::Facility:
        // The store answers by closing this dialog.
        m_Deps.tasks.EnableFacility(task.facility);
        break;
    case TaskKind::Gacha: modals().Change(ModalIndex::Gacha); break;
    case TaskKind::Ending:
        co_await CoverScreen();
        modals().Push(ModalIndex::Ending);
        break;
    }
}

void TaskListModal::BeginFirstReading(const TaskMasterData& task) {
    // Comes first, because the log entries below read the chapter and the episode back from the
    // task controller.
    m_Deps.tasks.SetReadEpisode(task.episode);
    m_Deps.story.SetPlayingTalkData(task.talkId, task.chapter);
    m_Deps.story.SetOpenByStoryList(false);
    // The dialog outlives many readings: each takes the place of the one before.
    m_StoryEnd = Watch(m_Deps.story.onStoryEnd().Take(1), [this] { m_Deps.interstitials.Check(m_InterstitialCount); });

    for (const auto& [id, value] :
         {std::pair{LogDataId::CurrentChapter, m_Deps.tasks.currentChapter()},
          std::pair{LogDataId::ReadedEpiosode, m_Deps.tasks.readEpisode()},
          std::pair{LogDataId::PlayingStoryId, task.talkId}, std::pair{LogDataId::PlayingChapterId, task.chapter}})
        m_Deps.actionLog.AppendUpdateDataInt(id, value, LogAction::ReadEpisode);
}

// Only the dialog that follows lifts the fade, so the request for it must not be dropped.
Task<> TaskListModal::CoverScreen() {
    // The caller brings up the next dialog only after both waits, when the screen is covered and
    // the request can be accepted.
    co_await m_Deps.transition.Start();
    co_await WaitUntilUnreserved();
}

} // namespace Orlep
