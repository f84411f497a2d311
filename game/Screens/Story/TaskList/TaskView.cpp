/*
 * Fills one row from a task: the kind decides which icons and labels are visible, then the price
 * is drawn against the player's points, and last come the caption and the banner. Rows are filled
 * again on each update of the list, so whatever one kind changes has to be set or hidden for the
 * others.
 */
#include "game/Screens/Story/TaskList/TaskView.h"

#include "engine/Core/Format.h"
#include "game/Screens/Story/TaskList/TaskKind.h"

namespace Orlep {

void TaskView::Set(const TaskMasterData& task, int ownedNum, int sp) {
    const TaskKind kind = KindOf(task);
    m_Icon.SetActive(kind == TaskKind::Episode);
    m_IconEnding.SetActive(kind == TaskKind::Ending);
    m_LabelFacility.SetActive(kind == TaskKind::Facility);
    m_CountParent.SetActive(kind == TaskKind::Gacha);
    // A facility row carries two texts: a general label here, and the task's own label in the
    // facility name further down.
    m_LabelText.SetKey(kind == TaskKind::Facility ? "STORY_FACILITY" : task.label);
    m_LabelText.SetColor(kind == TaskKind::Ending ? m_LabelColorEnding : m_LabelColorDefault);
    SetCost(task.storyPoint, sp);

    // There is no default, so a new kind needs its own case, or the row keeps the caption and
    // banner of the task it showed before.
    switch (kind) {
    case TaskKind::Episode:
        m_Caption.SetKey("STORY_BUTTON_READ");
        m_Banner.Set(EpisodeOf(task));
        break;
    case TaskKind::Facility:
        m_Caption.SetKey("STORY_BUTTON_FACILITY");
        m_LabelFacility.SetKey(task.label);
        m_Banner.SetBackground("TaskListFacilityBG" + NameOf(task.facility));
        break;
    case TaskKind::Gacha:
        m_Caption.SetKey("STORY_BUTTON_COLLECTION");
        m_CountText.SetText(Format("{0}/{1}", ownedNum, task.gachaCount));
        m_Banner.SetBackground("TaskListGachaBG");
        break;
    case TaskKind::Ending:
        m_Caption.SetKey("STORY_BUTTON_READ");
        m_Banner.SetBackground("TaskListStoryBGEnding");
        break;
    }
}

// A price equal to the points is still affordable: cost 5 with sp 5 keeps the default colour, and
// with sp 4 turns to the disabled one. A cost of 0 hides the whole price group.
void TaskView::SetCost(int cost, int sp) {
    m_SpNumParent.SetActive(cost > 0);
    m_SpButtonNum.SetText(std::to_string(cost));
    m_SpButtonNum.SetColor(cost > sp ? m_SpNumDisableColor : m_SpNumDefaultColor);
    m_SpButtonDisableImage.SetActive(cost > sp);
}

// The search runs from the back, so if two rows share chapter and episode, the later one wins. The
// result refers into the table, and a missing episode throws.
const EpisodeMasterData& TaskView::EpisodeOf(const TaskMasterData& task) const {
    const auto& rows = m_Episodes.dataList();
    const auto found = std::find_if(rows.rbegin(), rows.rend(), [&](const EpisodeMasterData& row) {
        return row.chapter == task.chapter && row.episode == task.episode;
    });
    if (found == rows.rend())
        throw std::invalid_argument(
            Format("存在しないエピソードが指定されました:chapter={0}, episode={1}", task.chapter, task.episode));
    return *found;
}

} // namespace Orlep
