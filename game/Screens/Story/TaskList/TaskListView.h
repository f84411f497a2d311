#pragma once

#include "game/Screens/Common/DismissibleView.h"
#include "game/Screens/Story/TaskList/TaskKind.h"
#include "game/Screens/Story/TaskList/TaskView.h"

namespace Orlep {

class ICollectionManager;
class ITaskController;

/// What the task list shows.
struct TaskListContent {
    std::string chapterNameKey;
    std::vector<TaskMasterData> taskList;
    int ownedNum = 0; ///< Of the chapter's capsule toys.
    int sp = 0;
};

class TaskListView final : public LogsDispose<DismissibleView> {
public:
    struct Deps {
        const MasterTable<EpisodeMasterData>& episodes;
        ITaskController& tasks;
        ICollectionManager& collection;
    };

    TaskListView(Node& node, Deps deps) : LogsDispose(node), m_Deps(deps) {}

    /// The row's index.
    Stream<int> onClickTask();
    Stream<> onClickLookBack() { return m_LookBackButton.onClick(); }

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(const TaskListContent& content) {
        UpdateTaskList(content);
        return LogsDispose::Open();
    }
    /// Tasks beyond the last row are not shown.
    void UpdateTaskList(const TaskListContent& content);
    void UpdateSp(int sp);

    /// The first row with a task of that kind, or else the first of all.
    const Node& RowOf(TaskKind kind) const;

private:
    Deps m_Deps;
    ButtonBase& m_LookBackButton = Bind<ButtonBase>("LookBackButton");
    std::vector<TaskView*> m_TaskList = BindChildren<TaskView>("Tasks", m_Deps.episodes);
    TextBase& m_LocalizeTitle = Bind<TextBase>("ChapterTitle");
    Node& m_EndingLabel = BindNode("EndingLabel");
    Node& m_GachaComplete = BindNode("GachaComplete");
    TextBase& m_SpText = Bind<TextBase>("StoryPoints/Value");
    std::vector<TaskKind> m_ShownKinds;
};

} // namespace Orlep
