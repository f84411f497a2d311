/*
 * Ties coroutines, subscriptions and nested groups to one lifetime, and turns waits into
 * conditions for the frame loop, each with the caller's token and the owner's own, so that either
 * can cancel it. EndCurrentWork cancels the owner's token, drops the subscriptions, clears the
 * groups and destroys the coroutines, newest first. End does the same for good: it marks the owner
 * and ends its groups beforehand.
 */
#include "engine/Core/Owner.h"

#include <algorithm>

namespace Engine {
namespace {

// Frame times are floats: sixty sixtieths must count as a second.
constexpr double TimeTolerance = 1e-4;

} // namespace

void Owner::End() {
    // Set first, so that a coroutine started by a scope guard during the teardown is not added to
    // the list.
    m_Ended = true;
    // Ending one group destroys its tasks, and with them any group that is local to one of those.
    while (!m_Groups.empty()) {
        TaskGroup* group = m_Groups.front();
        m_Groups.erase(m_Groups.begin());
        group->m_Parent = nullptr;
        group->End();
    }
    EndCurrentWork();
}

void Owner::EndCurrentWork() {
    if (m_Lifetime) m_Lifetime->Cancel();
    // The next lifetime() then makes a fresh token, which is what lets a cleared group work again.
    m_Lifetime.reset();
    m_Subscriptions.Clear();
    // Walks a copy, because clearing one group may destroy another.
    for (TaskGroup* group : std::vector(m_Groups)) {
        if (std::ranges::count(m_Groups, group) > 0) group->Clear();
    }
    // Newest first, as a stack unwinds. A scope guard may end or start others, so the list is read anew each time.
    while (!m_Coroutines.empty()) {
        Detail::Coroutine* coroutine = m_Coroutines.back();
        m_Coroutines.pop_back();
        coroutine->End();
    }
}

CancellationToken Owner::lifetime() const {
    if (!m_Lifetime) m_Lifetime.emplace();
    if (m_Ended) m_Lifetime->Cancel();
    return m_Lifetime->token();
}

Task<> Owner::NextFrame(CancellationToken token) const {
    return m_Loop.AddWait([] { return true; }, std::move(token), lifetime());
}

Task<> Owner::DelayFrames(int count, CancellationToken token) const {
    return m_Loop.AddWait([&loop = m_Loop, due = m_Loop.frame() + count] { return loop.frame() >= due; },
                          std::move(token), lifetime());
}

Task<> Owner::Delay(Seconds duration, CancellationToken token) const {
    // At time 10, a delay of one second is due at 10.9999.
    const double due = m_Loop.time() + duration.count() - TimeTolerance;
    return m_Loop.AddWait([&loop = m_Loop, due] { return loop.time() >= due; }, std::move(token), lifetime());
}

Task<> Owner::WaitUntil(std::function<bool()> condition, CancellationToken token) const {
    if (!m_Ended && !token.isCancelled() && condition()) return {};
    return m_Loop.AddWait(std::move(condition), std::move(token), lifetime());
}

Task<> Owner::WaitWhile(std::function<bool()> condition, CancellationToken token) const {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

Task<> Owner::WaitFor(Task<> task, CancellationToken token) const {
    if (task.isDone()) return task;
    // The second wait never comes true, so it can end only by cancellation, which WhenAny passes
    // on.
    return WhenAny(task, WaitUntil([] { return false; }, std::move(token))).WithoutValue();
}

Subscription Owner::Counted(Subscription subscription) const {
    ++*m_Loop.m_LiveSubscriptions;
    // The inner subscription is shared because std::function needs a copyable callable.
    return Subscription(
        [count = m_Loop.m_LiveSubscriptions, inner = std::make_shared<Subscription>(std::move(subscription))] {
            --*count;
            inner->Reset();
        });
}

TaskGroup::TaskGroup(Owner& parent) : Owner(parent.loop()), m_Parent(parent.isEnded() ? nullptr : &parent) {
    if (m_Parent)
        m_Parent->m_Groups.push_back(this);
    else
        End();
}

TaskGroup::~TaskGroup() {
    if (m_Parent) std::erase(m_Parent->m_Groups, this);
}

} // namespace Engine
