#include "platform/Sdl/FramePacer.h"

#include "engine/Scene/Tween.h"
#include "tests/support/TestWorld.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

/// Frames that each begin when they are due, or `late` after it.
struct PacedFrames {
    Clock::time_point now{};
    FramePacer pacer{now};

    float Next(Clock::duration late = {}) {
        now = std::max(now, pacer.nextFrame()) + late;
        return pacer.BeginFrame(now);
    }
    /// The game time that the frames tell until `time` has passed.
    double Run(Clock::duration time, Clock::duration late = {}) {
        const Clock::time_point end = now + time;
        double told = 0;
        while (pacer.nextFrame() + late <= end) told += Next(late);
        return told;
    }
};

TEST(FramePacerTest, KeepsTheFullRateForTheAnswerThenRestsUntilInput) {
    PacedFrames frames;
    frames.Run(FramePacer::AnswerTime - 100ms);
    EXPECT_FALSE(frames.pacer.isResting());
    EXPECT_EQ(frames.pacer.nextFrame() - frames.now, FramePacer::FrameTime);

    frames.Run(1s);
    EXPECT_TRUE(frames.pacer.isResting());
    EXPECT_EQ(frames.pacer.nextFrame() - frames.now, FramePacer::RestingFrameTime);

    // A touch between resting frames is answered within a frame of the full rate, and the rate stays full.
    const Clock::time_point touch = frames.now + 10ms;
    frames.pacer.Wake(touch);
    EXPECT_EQ(frames.pacer.nextFrame(), touch + FramePacer::FrameTime);
    frames.Next();
    EXPECT_FALSE(frames.pacer.isResting());
    EXPECT_EQ(frames.pacer.nextFrame() - frames.now, FramePacer::FrameTime);
}

// The coins that fly home after a stage, or a line of a story typing out, answer the player: the rate stays full while
// they move and for a moment after, and falls then, not an answer time later, unless the player's input is more recent.
TEST(FramePacerTest, AHoldKeepsTheFullRateUntilShortlyAfterItEnds) {
    PacedFrames frames;
    const auto heldFor = [&](Clock::duration time) {
        const Clock::time_point end = frames.now + time;
        while (frames.now < end) {
            frames.Next();
            frames.pacer.Hold(frames.now);
            ASSERT_FALSE(frames.pacer.isResting());
        }
    };
    heldFor(FramePacer::AnswerTime + 2s);
    frames.Run(FramePacer::HoldTime - 50ms);
    EXPECT_FALSE(frames.pacer.isResting()) << "the next step of the same answer may hold it again";
    frames.Run(100ms);
    EXPECT_TRUE(frames.pacer.isResting());
    // A hold at rest brings the next frame within one of the full rate.
    frames.pacer.Hold(frames.now + 10ms);
    EXPECT_EQ(frames.pacer.nextFrame(), frames.now + 10ms + FramePacer::FrameTime);

    // Within the answer time of an input, the rate stays full after a hold ends.
    frames.Next();
    frames.pacer.Wake(frames.now);
    heldFor(1s);
    frames.Run(FramePacer::AnswerTime - 1s - 100ms);
    EXPECT_FALSE(frames.pacer.isResting());
    frames.Run(200ms);
    EXPECT_TRUE(frames.pacer.isResting());
}

TEST(FramePacerTest, AFrameBroughtForwardCountsFromItself) {
    PacedFrames frames;
    frames.Run(FramePacer::AnswerTime + 1s);
    const Clock::time_point early = frames.now + 30ms;
    EXPECT_NEAR(frames.pacer.BeginFrame(early), 0.03, 1e-6);
    frames.pacer.Wake(early);
    EXPECT_EQ(frames.pacer.nextFrame(), early + FramePacer::FrameTime);
}

TEST(FramePacerTest, GameTimeIsRealTimeAtEitherRateEvenForLateFrames) {
    for (const Clock::duration late : {Clock::duration{}, Clock::duration{20ms}}) {
        PacedFrames frames;
        const Clock::time_point start = frames.now;
        double told = frames.Run(FramePacer::AnswerTime + 3s, late);
        EXPECT_NEAR(told, std::chrono::duration<double>(frames.now - start).count(), 1e-3);
        ASSERT_TRUE(frames.pacer.isResting());
    }
}

TEST(FramePacerTest, AHitchSlowsTheGameRatherThanJumpIt) {
    PacedFrames frames;
    frames.Next();
    EXPECT_FLOAT_EQ(frames.Next(2s), 0.1f);
    // The frames missed are not made up for: the next is due at once, and the one after it a frame later.
    EXPECT_EQ(frames.pacer.nextFrame(), frames.now);
    frames.Next();
    EXPECT_EQ(frames.pacer.nextFrame() - frames.now, FramePacer::FrameTime);
}

class FramePacedTweenTest : public Engine::TestWorld {};

TEST_F(FramePacedTweenTest, AnAnimationLastsAsLongAtRestAsAtTheFullRate) {
    for (const bool isResting : {false, true}) {
        PacedFrames frames;
        if (isResting) frames.Run(FramePacer::AnswerTime + 1s);
        ASSERT_EQ(frames.pacer.isResting(), isResting);

        Engine::Node& node = world.root().AddChild("Figure");
        const Engine::Task<> done = Engine::Tweens::Move(node, {100, 0}, 2).SetEase(Engine::Ease::Linear).Wait();
        const Clock::time_point start = frames.now;
        while (!done.isDone()) world.Advance(frames.Next());
        const double lasted = std::chrono::duration<double>(frames.now - start).count();
        const double frame =
            std::chrono::duration<double>(isResting ? FramePacer::RestingFrameTime : FramePacer::FrameTime).count();
        EXPECT_GE(lasted, 2 - 1e-3) << isResting;
        EXPECT_LT(lasted, 2 + frame + 1e-3) << isResting;
        node.Destroy();
    }
}

} // namespace
} // namespace Platform
