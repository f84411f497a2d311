/*
 * Spreads the content over a fixed set of bound rows, hides the rows left over and merges the
 * clicks of all rows into one stream of indexes. Each update also records the kinds shown, in row
 * order, which is how a row is later found by its kind.
 */
#include "game/Screens/Story/TaskList/TaskListView.h"

#include "game/Data/PlayerData.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/ITaskController.h"

namespace Orlep {

Stream<int> TaskListView::onClickTask() {
    std::vector<Stream<int>> clicks;
    // The size is read before the push, so the rows are numbered 0, 1, 2 and so on.
    for (TaskView* row : m_TaskList) clicks.push_back(row->onClick().As(static_cast<int>(clicks.size())));
    return Merge(std::move(clicks));
}

void TaskListView::UpdateTaskList(const TaskListContent& content) {
    UpdateSp(content.sp);
    m_LocalizeTitle.SetKey(content.chapterNameKey);
    m_LocalizeTitle.SetActive(!m_Deps.tasks.isViewedEnding());
    m_EndingLabel.SetActive(m_Deps.tasks.isViewedEnding());

    m_ShownKinds.clear();
    for (std::size_t index = 0; index < m_TaskList.size(); ++index) {
        m_TaskList[index]->SetActive(index < content.taskList.size());
        // A hidden row keeps its old content and adds no kind, so positions in m_ShownKinds match
        // those in m_TaskList.
        if (index >= content.taskList.size()) continue;
        m_TaskList[index]->Set(content.taskList[index], content.ownedNum, content.sp);
        m_ShownKinds.push_back(KindOf(content.taskList[index]));
    }
    if (!content.taskList.empty()) m_GachaComplete.SetActive(m_Deps.collection.IsCompleted());
}

void TaskListView::UpdateSp(int sp) {
    // Only the text is capped; the prices in the rows are compared with the full amount.
    m_SpText.SetText(std::to_string(std::min(sp, PlayerViewData::s_SpViewMax)));
}

const Node& TaskListView::RowOf(TaskKind kind) const {
    const auto found = std::ranges::find(m_ShownKinds, kind);
    // With Episode and Gacha shown, Gacha gives row 1 and Facility falls back to row 0. At least
    // one row must be bound.
    return m_TaskList[found == m_ShownKinds.end() ? 0 : found - m_ShownKinds.begin()]->node();
}

} // namespace Orlep
