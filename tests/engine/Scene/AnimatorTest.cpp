/*
 * Checks how states written in layout text move, restyle and follow one another on an Animator or
 * Character. The tests build a tree from XML, start states by name or trigger, advance frames of a
 * sixtieth of a second and read back positions, sprites, state names or events. Track times are in
 * seconds, so 0.5 lasts thirty frames and 0.1 lasts six.
 */
#include "engine/Scene/Character.h"
#include "engine/Scene/Emitter.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class AnimatorTest : public TestWorld {
protected:
    Animator& Animate(const std::string& content) { return *Build("<Node>" + content + "</Node>").Get<Animator>(); }
};

TEST_F(AnimatorTest, AStateShowsAtOnceHoldsItsEndAndIsUndone) {
    Animator& animator = Animate(R"(<Sprite name="Piece" sprite="A" x="1"><Node name="Glow" active="false"/></Sprite>
        <State name="Erase"><Track node="Piece" x="0:1; 0.5:3" sprite="0:B; 0.5:C"/><Track node="Glow" active="true"/></State>)");
    const auto& piece = animator.Bind<SpriteRenderer>("Piece");
    const auto look = [&] {
        return std::tuple(std::round(piece.node().worldPosition().x * 10), std::string(piece.spriteName()),
                          animator.BindNode("Glow").activeSelf());
    };
    animator.Play("Erase");
    // The track value is added to the sprite's own x: 1 + 1 = 2 at the start and 1 + 3 = 4 at the
    // end, while position() stays 1.
    EXPECT_EQ(look(), std::tuple(20, "B", true));
    Frames(29);
    EXPECT_LT(animator.normalizedTime(), 1);
    Frames();
    EXPECT_GE(animator.normalizedTime(), 1);
    Frames(10);
    EXPECT_EQ(look(), std::tuple(40, "C", true));
    EXPECT_EQ(piece.node().position().x, 1);

    // Switching the node off drops the state, so it comes back in "Empty" with x, sprite and Glow
    // as laid out.
    animator.SetActive(false);
    animator.SetActive(true);
    EXPECT_EQ(animator.stateName(), "Empty");
    EXPECT_EQ(look(), std::tuple(10, "A", false));
    EXPECT_THROW(animator.Play("Absent"), LayoutError);
}

TEST_F(AnimatorTest, AnEndIsSeenBeforeItsFollowOnAndLayersAreApart) {
    Animator& animator = Animate(R"(<State name="In" length="0.1" next="Loop"/>
        <State name="Loop" loop="true" x="0:0; 1:10"/><State name="Glow" layer="1" y="5"/>)");
    animator.Play("Glow", 1);
    animator.SetTrigger("In");
    Frames(6);
    // The end can still be seen in this frame, before next takes over; code that polls for it
    // would otherwise miss it.
    EXPECT_TRUE(animator.IsInState("In") && animator.normalizedTime() >= 1);
    Frames(150);
    EXPECT_EQ(animator.stateName(), "Loop");
    // 150 frames are 2.5 seconds of a one-second loop. The count is not wrapped, and its fraction
    // puts x halfway to 10, with y coming from the other layer.
    EXPECT_NEAR(animator.normalizedTime(), 2.5, 0.001);
    EXPECT_THAT(animator.node().worldPosition(), IsAt(5, 5));
}

TEST_F(AnimatorTest, TriggersWaitForAStateThatTakesThem) {
    Animator& animator = Animate(R"(
        <State name="Idle" default="true" loop="true" length="1"><Transition to="Tea" trigger="PlayTea"/></State>
        <State name="Tea" length="0.1" next="Idle"><Transition to="Sleep" when="tired" atEnd="true"/></State>
        <State name="Start" trigger="PlayStart" length="0.1" next="Idle"/><State name="Sleep"/>)");
    int idleEntries = 0;
    animator.AddBehaviour("Idle", {.onEnter = [&] { ++idleEntries; }});
    animator.SetTrigger("PlayStart");
    // Only Idle takes PlayTea, so the trigger waits while Start runs. At the end of Tea the
    // transition to Sleep goes ahead of next, as tired is set.
    animator.SetTrigger("PlayTea");
    animator.SetBool("tired", true);
    std::vector<std::string> states{animator.stateName()};
    for (int frame = 0; frame < 30; ++frame, Frames())
        if (animator.stateName() != states.back()) states.push_back(animator.stateName());
    EXPECT_THAT(states, ElementsAre("Start", "Idle", "Tea", "Sleep"));
    EXPECT_EQ(idleEntries, 2);
}

TEST_F(AnimatorTest, EventsComeOnceALoopEvenIfTheStateIsStartedTwice) {
    Animator& animator = Animate(R"(<Emitter name="Puff" sprite="A" burst="1" life="9"/>
        <State name="Walk" loop="true" length="0.5"><Event at="0.25" name="Step" text="right"/>
        <Event name="Step" text="left"/><Emit node="Puff"/></State>)");
    std::vector<std::string> steps;
    animator.Listen(animator.onEvent(), [&](const AnimationEvent& event) { steps.push_back(event.text); });
    animator.Play("Walk");
    Frames();
    // Playing the state that already runs must not give a second "left" or another particle.
    animator.Play("Walk");
    Frames(55);
    EXPECT_THAT(steps, ElementsAre("left", "right", "left", "right"));
    EXPECT_EQ(animator.Bind<Emitter>("Puff").particleCount(), 2);
}

TEST_F(AnimatorTest, OwnStatesReplaceSharedOnes) {
    world.layouts().Define("Theme", R"(<Theme><States name="Pop"><State name="In" length="1"/>
        <State name="Out"><Track node="Panel" optional="true" x="0:0; 2:1"/></State></States></Theme>)");
    Animator& animator = *Build(R"(<Node states="Pop"><State name="In" length="3"/></Node>)").Get<Animator>();
    EXPECT_EQ(animator.LengthOf("In"), 3);
    EXPECT_EQ(animator.LengthOf("Out"), 2);
    // There is no Panel here; the track is optional, so playing must not throw.
    animator.Play("Out");
}

TEST_F(AnimatorTest, ACharacterQueuesAnimationsAndTellsWhereItsJointsAre) {
    Character& character = *Build(R"(<Character x="1">
        <Sprite name="Arm" sprite="A" pivot="top" y="200"><Node name="Hand" y="-100"/></Sprite>
        <State name="Wave" node="Arm" rotation="0:0; 0.5:90"/><State name="Idle" length="0.1"/></Character>)")
                                .Get<Character>();
    character.Play("Wave", false);
    character.Queue("Idle", true);
    Frames(30);
    // The Hand hangs 100 below the Arm's pivot at height 2, and a hundred of its units make one in
    // the world. Turned by 90 degrees it points to the right: x is 1 + 1 and y is 2.
    EXPECT_THAT(character.JointPosition("Hand"), IsAt(2, 2));
    Frames();
    EXPECT_EQ(character.animationName(), "Idle");
    EXPECT_THAT(character.JointPosition("Hand"), IsAt(1, 1));
}

} // namespace
} // namespace Engine
