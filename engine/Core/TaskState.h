#pragma once

// The machinery behind Task. Nothing outside engine/Core needs to read this.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

class FrameLoop;
class ILog;
class Owner;
class TaskGroup;

namespace Detail {

class Coroutine;

/// The outcome of a task, shared by whoever produces it and whoever waits for it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    virtual ~TaskState();

    Status status() const { return m_Status; }
    bool isDone() const { return m_Status != Status::Pending; }

    /// Settles a pending task and wakes those who wait for it. Says whether it was still pending.
    bool Finish(Status status, std::exception_ptr error = nullptr);
    /// Settles this task as `other` was settled, and takes over the duty to report its error.
    void FinishLike(TaskState& other);
    void ThrowUnlessSucceeded();

    void AddDependent(TaskState& dependent) { m_Dependents.push_back(dependent.weak_from_this()); }
    /// Holds the lambda whose body this task runs.
    void KeepAlive(std::shared_ptr<void> object) { m_KeptAlive = std::move(object); }
    void ReportErrorsTo(ILog& log) { m_Log = &log; }

protected:
    virtual void OnDependencyDone(TaskState& dependency);

private:
    friend class Coroutine;

    Status m_Status = Status::Pending;
    std::exception_ptr m_Error;
    bool m_ErrorSeen = false;
    ILog* m_Log = nullptr;
    Coroutine* m_Coroutine = nullptr;
    std::vector<std::weak_ptr<TaskState>> m_Dependents;
    std::shared_ptr<void> m_KeptAlive;
};

template <class T>
struct ValueState : TaskState {
    std::optional<T> value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, ValueState<T>>;

/// A running coroutine, known to its owner so that it can be ended.
class Coroutine {
public:
    Coroutine(Owner& owner, std::shared_ptr<TaskState> state);
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    /// Destroys a waiting coroutine now, and a running one at its next co_await.
    void End();
    bool isEnded() const { return m_Ended; }
    void SuspendOn(TaskState& dependency);

    struct FinalStep : std::suspend_always {
        Coroutine& coroutine;
        void await_suspend(std::coroutine_handle<>) const noexcept { coroutine.Complete(); }
    };
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalStep final_suspend() noexcept { return {{}, *this}; }
    void unhandled_exception();

protected:
    std::coroutine_handle<> m_Handle;
    std::shared_ptr<TaskState> m_State;

private:
    friend class TaskState;

    void Resume();
    void Complete();
    void Abandon();

    Owner* m_Owner;
    FrameLoop& m_Loop;
    TaskState::Status m_Outcome = TaskState::Status::Succeeded;
    std::exception_ptr m_Error;
    bool m_Running = true;
    bool m_Ended = false;
};

template <class T>
concept AnOwner = std::is_convertible_v<T*, const Owner*>;

/// A TaskGroup among a coroutine's arguments owns it; otherwise the first Owner does, usually `this`.
template <class First, class... Rest>
Owner& FindOwner(First& first, Rest&... rest) {
    if constexpr (AnOwner<First> && !(std::is_same_v<Rest, TaskGroup> || ...))
        return const_cast<std::remove_const_t<First>&>(first);
    else
        return FindOwner(rest...);
}

} // namespace Detail
} // namespace Engine
