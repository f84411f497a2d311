/*
 * Puts the task list view behind an interface, so that its user deals with streams and plain
 * content only. Clicks are relayed from the view and updates are forwarded to it, while tutorial
 * progress comes from a subject the presenter owns.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Common/TutorialMaskViewBase.h"
#include "game/Screens/Story/TaskList/TaskListView.h"

namespace Orlep {

class ITaskListPresenter : public IClosablePresenter {
public:
    virtual Stream<int> onClickTask() = 0;
    virtual Stream<> onClickLookBack() = 0;
    /// A tutorial mask was tapped: true for the last.
    virtual Stream<bool> onStepTutorial() = 0;

    using IPresenter::Open;
    virtual Task<> Open(const TaskListContent& content) = 0;
    virtual void UpdateTaskList(const TaskListContent& content) = 0;
    virtual void UpdateSp(int sp) = 0;
    /// Shows the first of the three masks, unless one is showing. Each tap brings the next.
    virtual void ViewTutorial() = 0;
};

class TaskListPresenter final : public ClosablePresenter<TaskListView, ITaskListPresenter> {
public:
    TaskListPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "TaskListView", AfterClose::Keep) {}

    Stream<int> onClickTask() override { return Relay(&TaskListView::onClickTask); }
    Stream<> onClickLookBack() override { return Relay(&TaskListView::onClickLookBack); }
    Stream<bool> onStepTutorial() override { return m_OnStepTutorial; }

    // The interface inherits an overload without content, which has nothing to show. As this is
    // not a coroutine, the exception leaves the call itself and does not wait for the task to be
    // awaited.
    Task<> Open() override { throw std::logic_error("TaskListPresenter.Open() requires arguments."); }
    Task<> Open(const TaskListContent& content) override;
    void UpdateTaskList(const TaskListContent& content) override { view().UpdateTaskList(content); }
    void UpdateSp(int sp) override { view().UpdateSp(sp); }
    void ViewTutorial() override { ViewTutorialStep(0); }

private:
    void ViewTutorialStep(std::size_t step);
    void FinishTutorialStep(std::size_t step);

    // Kept here and not in the view, since the masks are created by the presenter.
    Subject<bool> m_OnStepTutorial;
    // Filled while a mask is up. It doubles as the guard against a second mask on top of the
    // first.
    Handle<TutorialMaskViewBase> m_TutorialMask;
};

} // namespace Orlep
