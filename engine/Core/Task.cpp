/*
 * Settles tasks and drives the coroutines behind them. A coroutine that waits registers its state
 * as a dependent of the awaited task; when that task finishes, the state resumes the coroutine,
 * and a completed coroutine finishes its own state in turn, so outcomes climb from callee to
 * caller. An owner that ends breaks this chain: the frame is destroyed and the cancellation is
 * posted to the loop. WhenAll and WhenAny use states that settle from the tasks they watch.
 */
#include "engine/Core/Task.h"

#include "engine/Core/FrameLoop.h"
#include "engine/Core/Owner.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace Detail {

TaskState::~TaskState() {
    if (m_Status == Status::Failed && !m_ErrorSeen && m_Log) LogException(*m_Log, m_Error);
}

bool TaskState::Finish(Status status, std::exception_ptr error) {
    if (isDone()) return false;
    // A dependent may drop the last other reference to this state while it is being told.
    const auto self = shared_from_this();
    m_Status = status;
    m_Error = std::move(error);
    for (const auto& dependent : std::exchange(m_Dependents, {})) {
        if (const auto alive = dependent.lock()) alive->OnDependencyDone(*this);
    }
    return true;
}

void TaskState::FinishLike(TaskState& other) {
    if (isDone()) return;
    // The error travels on with this state, so the source must not log it as well. If this state
    // was already done, the source's error stays unseen and its own destructor can still log it.
    other.m_ErrorSeen = true;
    m_Log = other.m_Log;
    Finish(other.m_Status, other.m_Error);
}

void TaskState::ThrowUnlessSucceeded() {
    switch (m_Status) {
    case Status::Succeeded: return;
    case Status::Pending: throw std::logic_error("The task has not finished");
    case Status::Cancelled: throw Cancelled{};
    case Status::Failed: m_ErrorSeen = true; std::rethrow_exception(m_Error);
    }
}

void TaskState::OnDependencyDone(TaskState&) {
    // Null once the frame has gone, so a late result wakes nothing.
    if (m_Coroutine) m_Coroutine->Resume();
}

Coroutine::Coroutine(Owner& owner, std::shared_ptr<TaskState> state)
    : m_State(std::move(state)), m_Owner(&owner), m_Loop(owner.loop()) {
    m_State->m_Coroutine = this;
    m_State->ReportErrorsTo(m_Loop.log());
    ++m_Loop.m_LiveTasks;
    if (owner.isEnded()) {
        // Never listed with an ended owner; its first SuspendOn abandons it.
        m_Owner = nullptr;
        m_Ended = true;
    } else {
        owner.m_Coroutines.push_back(this);
    }
}

Coroutine::~Coroutine() {
    m_State->m_Coroutine = nullptr;
    --m_Loop.m_LiveTasks;
    if (m_Owner) std::erase(m_Owner->m_Coroutines, this);
}

void Coroutine::End() {
    m_Owner = nullptr;
    m_Ended = true;
    // A running frame cannot be destroyed from within, so SuspendOn does it at the next wait.
    if (!m_Running) Abandon();
}

void Coroutine::SuspendOn(TaskState& dependency) {
    if (m_Ended) return Abandon();
    m_Running = false;
    dependency.AddDependent(*m_State);
}

void Coroutine::unhandled_exception() {
    try {
        throw;
    } catch (const Cancelled&) {
        m_Outcome = TaskState::Status::Cancelled;
    } catch (...) {
        m_Outcome = TaskState::Status::Failed;
        m_Error = std::current_exception();
    }
}

void Coroutine::Resume() {
    m_Running = true;
    m_Handle.resume();
}

void Coroutine::Complete() {
    // Copied out because the frame goes before Finish. Callers then resume when the owner no
    // longer lists this coroutine.
    const auto state = m_State;
    const auto outcome = m_Outcome;
    auto error = std::move(m_Error);
    m_Handle.destroy();
    state->Finish(outcome, std::move(error));
}

// Callers hear of it on the next frame: those that end in the same teardown must never resume.
void Coroutine::Abandon() {
    const auto state = m_State;
    // Unlinked before the frame goes: a scope guard may finish the very task it waits for, which
    // would otherwise resume it.
    state->m_Coroutine = nullptr;
    m_Loop.Post([state] { state->Finish(TaskState::Status::Cancelled); });
    m_Handle.destroy();
}

namespace {

using Status = TaskState::Status;

/// A task that is settled by watching others.
template <class Base>
class Watcher : public Base {
public:
    // Runs after construction, since a task that is already done may settle the watcher here, and
    // Finish needs shared_from_this.
    void Watch(std::vector<Task<>> tasks) {
        m_Tasks = std::move(tasks);
        for (const auto& task : m_Tasks) {
            if (task.isDone())
                this->OnDependencyDone(*task.state());
            else
                task.state()->AddDependent(*this);
        }
    }

protected:
    std::vector<Task<>> m_Tasks;
};

class AllWatcher final : public Watcher<TaskState> {
    void OnDependencyDone(TaskState& dependency) override {
        // Of three tasks, the third success settles it, while one failure or cancellation does so
        // at once. Later results are ignored.
        if (dependency.status() != Status::Succeeded || ++m_Succeeded == m_Tasks.size()) FinishLike(dependency);
    }
    std::size_t m_Succeeded = 0;
};

class AnyWatcher final : public Watcher<ValueState<std::size_t>> {
    void OnDependencyDone(TaskState& dependency) override {
        if (isDone()) return;
        // Stored before FinishLike, which may resume a caller that reads it. If the second task is
        // first to finish, the value is 1, even when it failed.
        value = std::ranges::find(m_Tasks, &dependency, [](const Task<>& task) { return task.state().get(); }) -
                m_Tasks.begin();
        FinishLike(dependency);
    }
};

class CancellationWatcher final : public Watcher<ValueState<bool>> {
    void OnDependencyDone(TaskState& dependency) override {
        // Cancellation becomes a successful true and success a false, while a failure stays a
        // failure.
        value = dependency.status() == Status::Cancelled;
        if (*value)
            Finish(Status::Succeeded);
        else
            FinishLike(dependency);
    }
};

template <class Kind>
std::shared_ptr<Kind> StartWatching(std::vector<Task<>> tasks) {
    auto watcher = std::make_shared<Kind>();
    watcher->Watch(std::move(tasks));
    return watcher;
}

} // namespace

std::shared_ptr<ValueState<bool>> WatchForCancellation(std::shared_ptr<TaskState> task) {
    return StartWatching<CancellationWatcher>({Task<>(std::move(task))});
}

} // namespace Detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    if (tasks.empty()) return {};
    return Task<>(Detail::StartWatching<Detail::AllWatcher>(std::move(tasks)));
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    // With nothing to watch, it would never settle.
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    return Task<std::size_t>(Detail::StartWatching<Detail::AnyWatcher>(std::move(tasks)));
}

} // namespace Engine
