#pragma once

#include "engine/Core/FrameLoop.h"
#include "engine/Core/ScopeGuard.h"
#include "engine/Core/Stream.h"
#include "engine/Core/Task.h"

#include <chrono>

namespace Engine {

using namespace std::chrono_literals;

/// A span of game time. `500ms`, `2s` and `Seconds(1.5f)` all are one.
using Seconds = std::chrono::duration<double>;

/// What tasks and subscriptions belong to: a node, a screen, a service.
///
/// When it ends, its waiting tasks are destroyed and never resume (their scope guards run), a running one goes at its
/// next co_await, and a caller that is still alive resumes with Cancelled on the next frame. Scenes and containers call
/// End before they destroy anything; the destructor only catches up, after the derived class's members have gone.
class Owner {
public:
    explicit Owner(FrameLoop& loop) : m_Loop(loop) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { End(); }

    FrameLoop& loop() const { return m_Loop; }

    /// Ends all tasks and subscriptions for good.
    void End();
    bool isEnded() const { return m_Ended; }
    /// Cancelled when this owner ends.
    CancellationToken lifetime() const;

    Task<> NextFrame(CancellationToken token = {}) const;
    Task<> DelayFrames(int count, CancellationToken token = {}) const;
    /// Lasts at least until the next frame.
    Task<> Delay(Seconds duration, CancellationToken token = {}) const;
    /// Asks at once, and then once a frame. It does not suspend if the condition holds already.
    Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {}) const;
    Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {}) const;
    /// Waits for `task`, but gives up, cancelled, with the token. The task itself goes on.
    Task<> WaitFor(Task<> task, CancellationToken token) const;

    /// The next event of a stream, with its value if it has one.
    template <class... T>
    Task<T...> NextEvent(Stream<T...> events, CancellationToken token = {}) const {
        const TaskSource<T...> next;
        const Subscription subscription = events.Subscribe([next](const T&... value) { next.SetResult(value...); });
        co_await WaitFor(next.task().WithoutValue(), token);
        co_return next.task().result();
    }

    /// Runs a capturing lambda as a coroutine and keeps it alive: `Spawn([this](Owner&) -> Task<> { ... })`.
    template <class Body>
    auto Spawn(Body body) {
        const auto kept = std::make_shared<Body>(std::move(body));
        auto task = (*kept)(*this);
        task.state()->KeepAlive(kept);
        return task;
    }

    /// Handles a stream, subject or property until this owner ends. The handler takes the event's values or nothing,
    /// and may return a task. An error in it is logged, and the subscription lives on.
    template <class Source, class Handler>
    void Listen(const Source& source, Handler handler) {
        Subscription subscription = Watch(source, std::move(handler));
        if (!m_Ended) m_Subscriptions.Add(std::move(subscription));
    }

    /// Like Listen, for a subscription that the caller keeps and drops.
    template <class Source, class Handler>
    Subscription Watch(const Source& source, Handler handler) {
        return Counted(source.Subscribe(
            [&loop = m_Loop, lifetime = lifetime(), handler = std::move(handler)](auto&... args) mutable {
                if (!lifetime.isCancelled()) loop.Guard([&] { Detail::Notify(handler, args...); });
            }));
    }

protected:
    /// Ends what is under way, and leaves the owner usable.
    void EndCurrentWork();

private:
    friend class Detail::Coroutine;
    friend class TaskGroup;

    Subscription Counted(Subscription subscription) const;

    FrameLoop& m_Loop;
    bool m_Ended = false;
    mutable std::optional<CancellationSource> m_Lifetime;
    std::vector<Detail::Coroutine*> m_Coroutines;
    std::vector<TaskGroup*> m_Groups;
    Subscriptions m_Subscriptions;
};

/// A part of an owner's work that can be dropped early: what a dialog does while it is open, or a page during one
/// stage. A coroutine that takes a `TaskGroup&` belongs to that group, and `group.Listen` ends with it too.
class TaskGroup final : public Owner {
public:
    explicit TaskGroup(Owner& parent);
    ~TaskGroup() override;

    /// Ends the group's tasks, waits and subscriptions. It can then be used again.
    void Clear() { EndCurrentWork(); }

private:
    friend class Owner;
    Owner* m_Parent;
};

/// Lets an event through only when `interval` has passed since the last one that it let through.
template <class... Args>
Stream<Args...> ThrottleFirst(const Stream<Args...>& events, const FrameLoop& loop, Seconds interval) {
    return events.Where([&loop, interval, next = 0.0](const Args&...) mutable {
        if (loop.time() < next) return false;
        next = loop.time() + interval.count();
        return true;
    });
}

} // namespace Engine
