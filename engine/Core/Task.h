#pragma once

#include "engine/Core/Cancellation.h"
#include "engine/Core/TaskState.h"

#include <cstddef>
#include <utility>

namespace Engine {

namespace Detail {
template <class T>
class Promise;
std::shared_ptr<ValueState<bool>> WatchForCancellation(std::shared_ptr<TaskState> task);
} // namespace Detail

/// Work that may finish on a later frame. It starts at once and runs to its first real wait; awaiting a finished
/// task does not suspend. A Task is only a view of that work: copy it, await it twice, or Forget it.
///
/// A coroutine is a member function of an Owner, or takes one by reference, and takes all else by value.
/// Awaiting rethrows the task's error, or throws Cancelled. An error that nobody awaits is logged.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;
    using State = Detail::StateOf<T>;

    /// A task that has already finished: `return {};`.
    Task()
        requires std::is_void_v<T>
        : m_State(std::make_shared<State>()) {
        m_State->Finish(State::Status::Succeeded);
    }
    explicit Task(std::shared_ptr<State> state) : m_State(std::move(state)) {}

    bool isDone() const { return m_State->isDone(); }
    bool isCancelled() const { return m_State->status() == State::Status::Cancelled; }
    bool hasFailed() const { return m_State->status() == State::Status::Failed; }

    /// What awaiting a finished task gives, or throws.
    T result() const {
        m_State->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>)
                return *m_State->value;
            else
                return std::move(*m_State->value);
        }
    }

    /// Lets the work go on with nobody waiting for it.
    void Forget() const {}

    /// Finishes with this task, but yields true where this one would throw Cancelled.
    Task<bool> SuppressCancellation() const { return Task<bool>(Detail::WatchForCancellation(m_State)); }

    /// Any task can be waited for without its value.
    Task<void> WithoutValue() const { return Task<void>(m_State); }

    const std::shared_ptr<State>& state() const { return m_State; }

private:
    std::shared_ptr<State> m_State;
};

/// A task that is finished by hand, from a callback say. Those who wait resume inside the call.
/// Copies share one task, and only the first outcome counts.
template <class T = void>
class TaskSource {
public:
    Task<T> task() const { return Task<T>(m_State); }
    bool isDone() const { return m_State->isDone(); }

    bool SetResult() const
        requires std::is_void_v<T>
    {
        return m_State->Finish(Status::Succeeded);
    }
    template <class Value = T>
    bool SetResult(Value&& value) const {
        if (isDone()) return false;
        m_State->value.emplace(std::forward<Value>(value));
        return m_State->Finish(Status::Succeeded);
    }
    bool SetError(std::exception_ptr error) const { return m_State->Finish(Status::Failed, std::move(error)); }
    bool Cancel() const { return m_State->Finish(Status::Cancelled); }

private:
    using Status = Detail::TaskState::Status;
    std::shared_ptr<Detail::StateOf<T>> m_State = std::make_shared<Detail::StateOf<T>>();
};

template <class T>
Task<T> FromResult(T value) {
    const TaskSource<T> source;
    source.SetResult(std::move(value));
    return source.task();
}

/// Finishes when all have succeeded, or like the first that does not.
Task<> WhenAll(std::vector<Task<>> tasks);
template <class... T>
Task<> WhenAll(const Task<T>&... tasks) {
    return WhenAll(std::vector<Task<>>{tasks.WithoutValue()...});
}

/// Finishes like the first to finish, and yields its index. The others go on.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);
template <class... T>
Task<std::size_t> WhenAny(const Task<T>&... tasks) {
    return WhenAny(std::vector<Task<>>{tasks.WithoutValue()...});
}

namespace Detail {

template <class T>
struct Awaiter {
    Task<T> task;
    Coroutine& coroutine;

    bool await_ready() const { return task.isDone() && !coroutine.isEnded(); }
    void await_suspend(std::coroutine_handle<>) const { coroutine.SuspendOn(*task.state()); }
    T await_resume() const { return task.result(); }
};

template <class T>
struct Returning : Coroutine {
    using Coroutine::Coroutine;
    void return_value(T value) { static_cast<ValueState<T>&>(*m_State).value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : Coroutine {
    using Coroutine::Coroutine;
    void return_void() {}
};

template <class T>
class Promise : public Returning<T> {
public:
    template <class... Arguments>
    explicit Promise(Arguments&... arguments)
        : Returning<T>(OwnerAmong(arguments...), std::make_shared<StateOf<T>>()) {}

    Task<T> get_return_object() {
        this->m_Handle = std::coroutine_handle<Promise>::from_promise(*this);
        return Task<T>(std::static_pointer_cast<StateOf<T>>(this->m_State));
    }

    template <class U>
    Awaiter<U> await_transform(Task<U> task) {
        return {std::move(task), *this};
    }

private:
    template <class... Arguments>
    static Owner& OwnerAmong(Arguments&... arguments) {
        static_assert((AnOwner<Arguments> || ...),
                      "A coroutine must be a member function of an Engine::Owner or take one by reference");
        return FindOwner(arguments...);
    }
};

} // namespace Detail
} // namespace Engine
