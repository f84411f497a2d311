/*
 * Works out which story tasks the player is offered from the task table, the saved progress, the
 * prizes owned and the facilities built. The list is not stored but derived anew on each request,
 * so it follows changes in the collection and the facilities by itself. SetReadEpisode moves the
 * progress, and reaching a chapter's last episode passes on to the next chapter.
 */
#include "game/Player/TaskController.h"

#include "engine/Core/Format.h"
#include "framework/Common/ILogger.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Player/SaveDataUtility.h"

#include <stdexcept>

namespace Orlep {

namespace {

using Tasks = std::vector<TaskMasterData>;

/// A chapter's tasks by kind, each kind in the order in which it is offered.
struct ChapterTasks {
    Tasks episodes;
    Tasks gachas;
    Tasks facilities;
};

// Each row lands in one kind at most, tested in the order episode, gacha, facility. A row that
// fits none is left out.
ChapterTasks TasksOf(const MasterTable<TaskMasterData>& table, int chapter) {
    ChapterTasks tasks;
    for (const TaskMasterData& task : table) {
        if (task.chapter != chapter) continue;
        if (task.episode >= 1)
            tasks.episodes.push_back(task);
        else if (task.gachaCount >= 1)
            tasks.gachas.push_back(task);
        else if (task.facility > FacilityId::Empty)
            tasks.facilities.push_back(task);
    }
    std::ranges::sort(tasks.episodes, {}, &TaskMasterData::episode);
    std::ranges::sort(tasks.gachas, {}, &TaskMasterData::gachaCount);
    std::ranges::sort(tasks.facilities, {}, &TaskMasterData::facility);
    return tasks;
}

// Built in code, not read from the table. Its id serves as its chapter too.
TaskMasterData EndingTask() {
    return {.id = ITaskController::s_EndingTaskId,
            .chapter = ITaskController::s_EndingTaskId,
            .label = "STORY_EPISODE_ENDING"};
}

} // namespace

TaskController::TaskController(Deps deps)
    : m_Deps(deps), m_Progress(SaveDataUtility::CreateInitialTaskProgressData()) {}

void TaskController::Load(const TaskProgressData& progress) {
    m_Progress = progress;
    // A negative chapter makes the episode meaningless as well, so both go back to 0. A negative
    // episode alone resets just itself.
    m_Progress.currentChapter = std::max(progress.currentChapter, 0);
    if (progress.currentChapter < 0 || progress.readedEpisode < 0) m_Progress.readedEpisode = 0;
}

Tasks TaskController::GetCurrentTaskList() const {
    const auto [episodes, gachas, facilities] = TasksOf(m_Deps.tasks, m_Progress.currentChapter);
    Tasks offered;

    // The last episode ends the chapter, so it is held back until everything else is done.
    const auto episode = std::ranges::upper_bound(episodes, m_Progress.readedEpisode, {}, &TaskMasterData::episode);
    // The search finds the first episode after the one read. With episodes 1 to 3 and 1 read,
    // episode 2 is offered; with 2 read, only the last remains and is not added here.
    if (episodes.end() - episode > 1) offered.push_back(*episode);

    // A row's gachaCount is a target for prizes owned. With targets 2 and 5 and 3 prizes owned,
    // the row for 5 is offered; with 5 owned, none is.
    const auto gacha = std::ranges::upper_bound(gachas, CountOwnedPrizes(), {}, &TaskMasterData::gachaCount);
    if (gacha != gachas.end()) offered.push_back(*gacha);

    // All facilities still missing are offered together, unlike episodes and gachas, which come
    // one at a time.
    for (const TaskMasterData& task : facilities) {
        if (!m_Deps.facilities.HasFacility(task.facility)) offered.push_back(task);
    }

    // Must come before the ending is added, or the list would no longer be empty and the last
    // episode would never appear.
    if (offered.empty() && !episodes.empty()) offered.push_back(episodes.back());
    if (m_Progress.isViewedEnding) offered.push_back(EndingTask());
    return offered;
}

std::optional<TaskMasterData> TaskController::GetFirstEpisode() const {
    const TaskMasterData* first = nullptr;
    for (const TaskMasterData& task : m_Deps.tasks) {
        // The lowest positive talkId wins, wherever its row stands in the table.
        if (task.talkId > 0 && (!first || task.talkId < first->talkId)) first = &task;
    }
    if (!first) throw std::invalid_argument("最初のエピソードデータが取得できませんでした");
    return *first;
}

bool TaskController::IsCurrentTaskLastEpisodeInChapter() const {
    const Tasks offered = GetCurrentTaskList();
    // The last episode is offered only when nothing else is left, so a longer list, even one
    // lengthened by the ending, gives false.
    if (offered.size() != 1) return false;
    const TaskMasterData& task = offered.front();
    return task.gachaCount <= 0 && task.facility == FacilityId::Empty && task.episode == LastEpisodeOf(task.chapter);
}

void TaskController::SetReadEpisode(int readEpisode) {
    const int chapter = m_Progress.currentChapter;
    m_Progress.readedEpisode = readEpisode;
    // An unknown episode is logged but not refused: the progress above is already stored.
    if (!m_Deps.tasks.FindIf([&](const auto& task) { return task.chapter == chapter && task.episode == readEpisode; }))
        m_Deps.logger.Log(
            Engine::Format("読了指定されたエピソードが見つかりません: chapter={0}, episode={1}", chapter, readEpisode));
    // With 5 as the last episode, reading 5 in chapter 2 leads to chapter 3 with no episode read.
    // A chapter without rows has 0 as its last, so any episode from 0 up completes it.
    if (readEpisode >= LastEpisodeOf(chapter)) SetCompleteChapter(chapter);
}

void TaskController::SetCompleteChapter(int chapter) {
    // Counts from the chapter passed in, not from the current one, so an earlier chapter moves the
    // progress back.
    m_Progress.currentChapter = AddSaturated(chapter, 1);
    m_Progress.readedEpisode = 0;
}

Tasks TaskController::GetLookBackList() const {
    Tasks read;
    const std::pair reached(m_Progress.currentChapter, m_Progress.readedEpisode);
    for (const TaskMasterData& task : m_Deps.tasks) {
        // Pairs compare by chapter first and by episode second. Having reached (3, 2) takes in
        // every episode of earlier chapters and episodes 1 and 2 of chapter 3. The result keeps
        // the table's order.
        if (task.episode > 0 && std::pair(task.chapter, task.episode) <= reached) read.push_back(task);
    }
    return read;
}

void TaskController::EnableFacility(FacilityId facility) {
    // Facilities that no task names are passed over silently. The chapter of the task plays no
    // part.
    if (m_Deps.tasks.Find(&TaskMasterData::facility, facility)) m_OnEnableFacility.Publish(facility);
}

int TaskController::GetGachaCost(int chapter) const {
    const auto* task =
        m_Deps.tasks.FindIf([&](const auto& row) { return row.chapter == chapter && row.gachaCount >= 1; });
    return task ? task->storyPoint : 0;
}

std::optional<TaskMasterData> TaskController::GetChallengeGachaCount() const {
    std::optional<TaskMasterData> latest;
    for (const TaskMasterData& task : m_Deps.tasks) {
        // Of several rows in the highest chapter, the first in the table is kept.
        if (task.gachaCount > 0 && (!latest || task.chapter > latest->chapter)) latest = task;
    }
    return latest;
}

int TaskController::CountOwnedPrizes() const {
    return static_cast<int>(std::ranges::count_if(m_Deps.prizes, [this](const GachaMasterData& prize) {
        // Counts prize rows, not copies: owning a prize several times adds no more than owning it
        // once.
        return prize.chapter == m_Progress.currentChapter && m_Deps.collection.IsOwned(prize.collectionId);
    }));
}

int TaskController::LastEpisodeOf(int chapter) const {
    int last = 0;
    for (const TaskMasterData& task : m_Deps.tasks) {
        if (task.chapter == chapter) last = std::max(last, task.episode);
    }
    return last;
}

} // namespace Orlep
