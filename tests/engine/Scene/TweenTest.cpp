/*
 * Checks tweens by running a set number of frames, 60 to the second, and comparing the node with
 * values worked out by hand. A tween starts when it is created and moves with each frame; the
 * handle returned lets a test chain settings, kill it or wait for its end as a task. The tests go
 * from the curves to single tweens, sequences, paths and punches, and end with tweens of no
 * length.
 */
#include "engine/Scene/Tween.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

class TweenTest : public TestWorld {
protected:
    // Made anew for each test; the world in the base class exists before this member is set.
    Node& node = world.root().AddChild("Figure");
};

TEST(Ease, CurvesHaveTheirStandardValues) {
    // Name, time and expected value. inOutCubic at 0.75 is 1-(2*0.25)^3/2 = 0.9375. inBack falls
    // below 0 and outElastic rises above 1, so results are not kept within that range.
    const std::tuple<const char*, float, float> cases[] = {
        {"inQuad", 0.5f, 0.25f},      {"outSine", 0.5f, 0.7071f},    {"inOutCubic", 0.75f, 0.9375f},
        {"outQuint", 0.5f, 0.96875f}, {"outCirc", 0.5f, 0.866f},     {"inBack", 0.5f, -0.0877f},
        {"outBounce", 0.5f, 0.7656f}, {"outElastic", 0.5f, 1.0156f}, {"step", 0.99f, 0},
    };
    for (const auto& [name, time, value] : cases)
        EXPECT_NEAR(Evaluate(EaseNamed(name).value(), time), value, 0.001) << name;
    EXPECT_EQ(EaseNamed("inOutBounce"), Ease::InOutBounce);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactly) {
    // The delay is 30 frames, and the node is moved to 10.3 during it. After 45 frames the move is
    // half done, at 5.3 between 10.3 and 0.3; a start read at creation would give 0.15. The end is
    // compared exactly, without rounding.
    const Task<> done = Tweens::Move(node, {0.3f, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).Wait();
    Frames(10);
    node.SetX(10.3f);
    Frames(35);
    EXPECT_THAT(node.position(), IsAt(5.3, 0));
    Frames(15);
    EXPECT_TRUE(done.isDone() && !done.isCancelled());
    EXPECT_EQ(node.position().x, 0.3f);
}

TEST_F(TweenTest, EveryWayOfKillingSkipsTheCompletionAndCancelsTheWait) {
    using Killer = std::function<void(Node&, const Tween&, CancellationSource&)>;
    // Four ways to stop a tween: its handle, all tweens of its node, destroying the node, and the
    // token of the waiting task. The tween lasts 6 frames and is stopped after 2; the ten that
    // follow would reveal a late completion.
    for (const Killer& kill : std::initializer_list<Killer>{
             [](auto&, auto& tween, auto&) { tween.Kill(); }, [](auto& moved, auto&, auto&) { Tweens::KillAll(moved); },
             [](auto& moved, auto&, auto&) { moved.Destroy(); }, [](auto&, auto&, auto& source) { source.Cancel(); }}) {
        Node& moved = node.AddChild("Moved");
        CancellationSource source;
        const Tween tween = Tweens::MoveX(moved, 1, 0.1f).OnComplete([] { ADD_FAILURE(); });
        const Task<> done = tween.Wait(source.token());
        Frames(2);
        kill(moved, tween, source);
        EXPECT_FALSE(tween.playing());
        Frames(10);
        EXPECT_TRUE(done.isCancelled());
    }
}

TEST_F(TweenTest, ASequenceChainsItsPartsAndCanBeMirrored) {
    int calls = 0;
    // One run takes 2 seconds: the jump with the scaling beside it, the callback at 1, a pause
    // until 1.5, then the move. The second run goes backwards.
    const Tween sequence = Tweens::Sequence(node)
                               .Append(Tweens::Jump(node, {2, 0}, 3, 1))
                               .Join(Tweens::Scale(node, 3, 0.5f))
                               .AppendCallback([&] { ++calls; })
                               .AppendInterval(0.5f)
                               .Append(Tweens::MoveX(node, 4, 0.5f).SetEase(Ease::Linear))
                               .SetLoops(2, LoopMode::Mirror);
    Frames(30);
    EXPECT_THAT(node.position(), IsAt(1, 3));
    EXPECT_THAT(node.scale(), IsAt(3, 3));
    // At 1.75 seconds the move from 2 to 4 is half done. At 3.5 the mirrored run is back at 0.5,
    // the top of the jump, and at 4 everything is as it began.
    Frames(75);
    EXPECT_THAT(node.position(), IsAt(3, 0));
    Frames(105);
    EXPECT_THAT(node.position(), IsAt(1, 3));
    Frames(30);
    EXPECT_THAT(node.position(), IsAt(0, 0));
    EXPECT_THAT(node.scale(), IsAt(1, 1));
    EXPECT_FALSE(sequence.playing());
    // The callback belongs to the forward run; passing it on the way back does not call it again.
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ALoopingSequenceCallsBackEveryRun) {
    int calls = 0;
    // Three runs take 45 frames, so the rest of the 60 would show a call too many.
    Tweens::Sequence(node).Append(Tweens::MoveX(node, 1, 0.25f)).AppendCallback([&] { ++calls; }).SetLoops(3);
    Frames(60);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, APathIsTravelledAtAnEvenSpeed) {
    // The middle stretch is about three times as long as the first. Equal time for each would make
    // its steps three times as long, well over the limit of 1.3.
    Tweens::Path(node, {{2, 0}, {8, 1}, {10, 3}}, 1);
    std::vector<float> steps;
    for (int frame = 0; frame < 60; ++frame) {
        const Vec2 before = node.position();
        Frames();
        steps.push_back(Distance(before, node.position()));
    }
    EXPECT_LT(std::ranges::max(steps) / std::ranges::min(steps), 1.3f);
    EXPECT_EQ(node.position(), (Vec2{10, 3}));
}

TEST_F(TweenTest, APunchSwingsOutAndComesBack) {
    node.SetRotation(-30);
    Tweens::PunchRotation(node, 60, 0.5f, 0).SetEase(Ease::Linear);
    // A third of the way through, the swing is at its full 60 degrees from -30; at the end the
    // starting angle is restored exactly.
    Frames(10);
    EXPECT_NEAR(node.rotation(), 30, 0.01);
    Frames(20);
    EXPECT_EQ(node.rotation(), -30);
}

TEST_F(TweenTest, NoLengthNeitherSpinsNorSpoilsTheNode) {
    // An endless loop of no length could run for ever within one frame, and a path of no length
    // over a time that is not a number could leave such a number in the position. The first stays
    // alive frame after frame, the second ends and leaves the node at zero.
    const Tween wobble = Tweens::PunchRotation(node, 10, 0, 0).SetLoops(Tween::Forever);
    const Tween path = Tweens::Path(node, {{0, 0}, {0, 0}}, std::nanf(""));
    Frames(2);
    EXPECT_TRUE(wobble.playing());
    EXPECT_FALSE(path.playing());
    EXPECT_EQ(node.rotation(), 0);
    EXPECT_EQ(node.position(), Vec2{});
}

} // namespace
} // namespace Engine
