/*
 * Checks when coroutine tasks start, resume, fail and are cancelled by an owner, a group or a
 * token. Work is the common probe: it waits through an owner, logs into trace and returns 7, so
 * sums of results tell which calls finished. Tests move time with Frames, sixty to the second;
 * what they expect without that call must have happened inside Spawn, SetResult or the like.
 */
#include "engine/Core/Owner.h"
#include "tests/support/TestLoop.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

class TaskTest : public testing::Test, public TestLoop {
public:
    std::vector<std::string> trace;
    Owner owner{loop};

    Task<int> Work(Owner& worker, std::string name, Seconds duration, CancellationToken token = {}) {
        // Runs when the coroutine frame goes, finished or cancelled, so "left" without "done"
        // means that the wait was cut short.
        const ScopeGuard guard([&] { trace.push_back(name + " left"); });
        co_await worker.Delay(duration, token);
        trace.push_back(name + " done");
        co_return 7;
    }

    static Task<> FailAfter(Owner& worker, int frames) {
        co_await worker.DelayFrames(frames);
        throw std::runtime_error("broken");
    }
};

TEST_F(TaskTest, RunsToItsFirstRealWaitAndResumesOnTime) {
    const auto task = owner.Spawn([&](Owner&) -> Task<int> {
        const int ready = co_await FromResult(1);
        // Neither this await nor the one above has anything to wait for, so "started" is logged
        // before Spawn returns.
        co_await owner.WaitUntil([] { return true; });
        trace.push_back("started");
        co_return ready + co_await Work(owner, "work", 1s);
    });
    EXPECT_THAT(trace, ElementsAre("started"));
    Frames(59);
    EXPECT_FALSE(task.isDone());
    Frames();
    EXPECT_EQ(task.result(), 8);
    EXPECT_EQ(loop.liveTasks(), 0);
}

TEST_F(TaskTest, AnEndedOwnersTasksUnwindAndALivingCallerIsCancelled) {
    auto other = std::make_unique<Owner>(loop);
    const auto caller = Work(*other, "work", 1s).SuppressCancellation();
    other.reset();
    EXPECT_THAT(trace, ElementsAre("work left"));
    Frames();
    EXPECT_TRUE(caller.result());
}

TEST_F(TaskTest, ATaskThatDestroysItsOwnerStopsAtItsNextAwait) {
    auto other = std::make_unique<Owner>(loop);
    // The lambda holds name, so the running task needs the lambda even after the owner is gone. A
    // long string has its text on the heap, and reading it after the lambda's destruction would
    // touch freed memory.
    const auto task =
        other->Spawn([&, name = std::string("a name too long to be stored inline")](Owner& self) -> Task<> {
            co_await self.NextFrame();
            other.reset();
            trace.push_back(name.substr(0, 1));
            co_await Task<>();
            trace.push_back("never");
        });
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("a"));
    EXPECT_TRUE(task.isCancelled());
}

TEST_F(TaskTest, LinkedTokensAndGroupsCancelOnlyTheirOwnWork) {
    CancellationSource outer;
    const CancellationSource linked({outer.token()});
    TaskGroup group(owner);
    const auto byToken = Work(owner, "token", 1s, linked.token());
    const auto byGroup = Work(group, "group", 1s);
    const auto untouched = Work(owner, "other", 1s);
    outer.Cancel();
    group.Clear();
    const auto later = Work(group, "later", 1s);
    Frames(60);
    EXPECT_TRUE(byToken.isCancelled() && byGroup.isCancelled());
    EXPECT_EQ(untouched.result() + later.result(), 14);
}

TEST_F(TaskTest, AGroupMayLiveInsideATaskOfAnotherGroup) {
    TaskGroup visit(owner);
    // Typed as Owner so that the groups below are built as children of visit; passing visit itself
    // would select the copy constructor.
    Owner& parent = visit;
    TaskGroup outer(parent);
    const auto nest = [&](Owner&) -> Task<> {
        TaskGroup inner(parent);
        co_await Work(inner, "inner", 1s);
    };
    const auto cleared = outer.Spawn(nest);
    // This reaches inner in two ways: as a child of visit, and through the task in outer whose
    // frame holds it.
    visit.Clear();
    const auto ended = outer.Spawn(nest);
    parent.End();
    Frames();
    EXPECT_TRUE(cleared.isCancelled() && ended.isCancelled());
}

TEST_F(TaskTest, EveryErrorIsEitherAwaitedOrLogged) {
    FailAfter(owner, 1).Forget();
    Frames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));

    {
        const auto all = WhenAll(FailAfter(owner, 1), FailAfter(owner, 2), Work(owner, "work", 0s));
        Frames(2);
        // One of the two failures is rethrown here, and the other is the single "broken" in the
        // log below.
        EXPECT_THROW(all.result(), std::runtime_error);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
}

TEST_F(TaskTest, SourcesAndEventsResumeTheirWaitersAtOnce) {
    const TaskSource<std::string> source;
    Subject<int> numbers;
    const auto any = WhenAny(owner.Delay(1s), source.task());
    const auto next = owner.NextEvent(numbers.stream());
    source.SetResult("first");
    EXPECT_FALSE(source.SetResult("second"));
    numbers.Publish(3);
    // Index of the winner: the source is the second argument, and no frame has passed for the
    // delay.
    EXPECT_EQ(any.result(), 1u);
    EXPECT_EQ(next.result(), 3);
}

} // namespace
} // namespace Engine
