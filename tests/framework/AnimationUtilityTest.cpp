#include "framework/UI/AnimationUtility.h"
#include "tests/support/TestWorld.h"

namespace Corvane {
namespace {

class AnimationUtilityTest : public Engine::TestWorld {
protected:
    Animator& animator = *Build(R"(<Node><State name="Pop" length="0.5"/></Node>)").Get<Animator>();
    int calls = 0;
    std::function<void()> callback = [this] { ++calls; };

    Task<> StartInTheNextFrame() { return StartInTheNextFrame(world.root(), animator, callback); }

    static Task<> StartInTheNextFrame(Node& owner, Handle<Animator> animator, std::function<void()> callback) {
        co_await owner.NextFrame();
        co_await AnimationUtility::AnimationAsync(animator, "Pop", callback);
    }

    /// The frames that pass until the task is over, up to a limit.
    int FramesUntilDone(const Task<>& task, int limit = 120) {
        int frames = 0;
        for (; !task.isDone() && frames < limit; ++frames) Frames();
        return frames;
    }
};

TEST_F(AnimationUtilityTest, AStateTakesItsLengthWhereverItIsStarted) {
    // Between frames, as an input handler starts it, and inside a frame, as a task does: the animator has then
    // already advanced the state once, and the second start takes that frame back.
    const Task<> betweenFrames = AnimationUtility::AnimationAsync(animator, "Pop", callback);
    EXPECT_EQ(FramesUntilDone(betweenFrames), 31);

    const Task<> inAFrame = StartInTheNextFrame();
    Frames();
    EXPECT_EQ(FramesUntilDone(inAFrame), 31);
    EXPECT_FALSE(inAFrame.isCancelled());
    EXPECT_EQ(calls, 2);
}

TEST_F(AnimationUtilityTest, AnAnimatorThatGoesMissingEndsTheWaitQuietly) {
    const Task<> playing = AnimationUtility::AnimationAsync(animator, "Pop", callback);
    animator.node().Destroy();
    Frames(3);
    EXPECT_TRUE(playing.isDone());
    EXPECT_FALSE(playing.isCancelled() || playing.hasFailed());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(AnimationUtility::AnimationAsync(Handle<Animator>{}, "Pop", callback).isDone());
    EXPECT_EQ(calls, 0);
}

TEST_F(AnimationUtilityTest, ACancelledTokenStartsTheStateOnceAndEndsAtTheFirstWait) {
    CancellationSource source;
    source.Cancel();
    const Task<> playing = AnimationUtility::AnimationAsync(animator, "Pop", 0, callback, source.token());
    EXPECT_TRUE(animator.IsInState("Pop"));
    Frames();
    EXPECT_TRUE(playing.isCancelled());
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace Corvane
