/*
 * Feeds small XML texts to the layouts of a test world and checks the node trees, attributes and
 * error messages that come out. Define stores a text under a file name; Build makes a tree whose
 * root is called Test and whose faults are reported in Test.xml, while world.Instantiate builds a
 * file by its name. Outline turns a tree into one string, so that shape and order are compared
 * together. The last two tests first pass file names to Prepare, so that another thread expands
 * them beside the thread that builds.
 */
#include "engine/Core/Format.h"
#include "engine/Scene/Animator.h"
#include "engine/Scene/Emitter.h"
#include "engine/Scene/Graphic.h"
#include "tests/support/TestWorld.h"

#include <chrono>
#include <thread>

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using LayoutTest = TestWorld;

/// The tree as "Name(Child Child)".
std::string Outline(const Node& node) {
    // A node without children gives its bare name, so brackets appear just where there is
    // something inside them.
    std::string inner;
    for (const Node* child : node.children()) inner += (inner.empty() ? "" : " ") + Outline(*child);
    return inner.empty() ? node.name() : node.name() + "(" + inner + ")";
}

TEST_F(LayoutTest, FragmentsTakeParametersAttributesAndChildren) {
    // The fragment's own attributes are parameters with defaults, and one may be computed from
    // another: with side="300" at the use, half becomes 150. The slot without a name takes
    // children that ask for no slot, and the content of the slot "foot" is a fallback.
    world.layouts().Define("Frame", R"xml(<Fragment icon="A" side="100" half="$(side/2)">
        <Node size="$side" x="1">
          <Sprite name="Icon" if="$icon" sprite="$icon" x="$half"/>
          <Node name="Body"><Slot/></Node>
          <Node name="Foot"><Slot name="foot"><Node name="Default"/></Slot></Node>
        </Node></Fragment>)xml");
    // Passes its own icon and children on to Frame. Ok travels through two slots, from Card's slot
    // into Frame's "foot", where it replaces Default. The empty icon makes the condition on the
    // Sprite fail, so the Card has no Icon node.
    world.layouts().Define("Card", R"(<Fragment icon=""><Frame icon="$icon"><Slot slot="foot"/></Frame></Fragment>)");
    Node& root = Build(R"(<Node>
        <Frame name="First" icon="B" side="300" x="5"><Node name="Text"/><State name="Pop"/></Frame>
        <Card><Node name="Ok"/></Card></Node>)");

    EXPECT_EQ(Outline(root), "Test(First(Icon Body(Text) Foot(Default)) Card(Body Foot(Ok)))");
    // One number for a size sets both sides.
    EXPECT_THAT(root.Require("First").size(), IsAt(300, 300));
    // x is no parameter of Frame, so it lands on the fragment's outer node and wins over the x="1"
    // written there.
    EXPECT_EQ(root.Require("First").position().x, 5);
    // A State among the children becomes no node, as the outline shows; it gives the node that it
    // is written in an Animator.
    EXPECT_TRUE(root.Require("First").Get<Animator>());
    EXPECT_EQ(root.Require("Icon").position().x, 150);
    EXPECT_EQ(root.Require("Icon").Get<SpriteRenderer>()->spriteName(), "B");
}

// A pair such as size and its halves width and height address the same two values, whichever form
// the fragment used. B gives a width of 9 over "30,40" and keeps the 40; A gives a whole pair and
// so replaces both halves.
TEST_F(LayoutTest, AUseSetsAPairOrAHalfOverWhatTheFragmentGives) {
    world.layouts().Define("Halves", R"(<Fragment><Node width="10" height="20" x="1" y="2"/></Fragment>)");
    world.layouts().Define("Pairs", R"(<Fragment><Node size="30,40" pos="5,6"/></Fragment>)");
    Node& root = Build(R"(<Node><Halves name="A" size="50,60" pos="7,8"/><Pairs name="B" width="9" y="3"/>
        <Halves name="C" height="4"/></Node>)");
    EXPECT_THAT(root.Require("A").size(), IsAt(50, 60));
    EXPECT_THAT(root.Require("A").position(), IsAt(7, 8));
    EXPECT_THAT(root.Require("B").size(), IsAt(9, 40));
    EXPECT_THAT(root.Require("B").position(), IsAt(5, 3));
    EXPECT_THAT(root.Require("C").size(), IsAt(10, 4));
}

TEST_F(LayoutTest, RepeatsCountAndCompute) {
    // The count runs i from 1 to 4 and skips 2. For Day3, 3%2*-10 is -10 and floor(3/2)+0.5 is
    // 1.5. The list form counts i from 0 and drops the space after the comma. Braces in ${kind}s
    // end the name before the s.
    Node& root = Build(R"xml(<Node>
        <Repeat count="4" from="1"><Node name="Day$i" unless="$i==2" pos="$(i%2*-10),$(floor(i / 2) + 0.5)"/></Repeat>
        <Repeat each="Coin, Heart" as="kind"><Node name="${kind}s_$i" param.price="$4 $$i"/></Repeat></Node>)xml");
    EXPECT_EQ(Outline(root), "Test(Day1 Day3 Day4 Coins_0 Hearts_1)");
    EXPECT_THAT(root.Require("Day3").position(), IsAt(-10, 1.5));
    // A dollar before a digit stays as it is, and a doubled one stands for a single dollar, so
    // "$$i" is not replaced by the counter.
    EXPECT_EQ(root.Require("Coins_0").param<std::string>("price"), "$4 $i");
}

TEST_F(LayoutTest, OwnAttributesWinOverLaterStylesOverEarlierOnes) {
    // A style may hold an attribute that the element using it does not know, such as
    // forOtherElements here. Written on the element itself, an unknown attribute is a fault.
    world.layouts().Define("Theme", R"(<Theme><Color name="ink" value="#FF000080"/>
        <Style name="base" x="1" y="1" rotation="1" forOtherElements="1"/></Theme>)");
    world.layouts().Define("ShopTheme", R"(<Theme><Style name="derived" style="base" y="2" opacity="0.2"/>
        <Style name="last" rotation="3" opacity="0.3" color="ink/0.5"/></Theme>)");
    // Each value shows which layer won: x=1 comes from base, y=2 from derived over base, rotation
    // 3 from last over base, and opacity 0.5 from the element over both 0.2 and 0.3.
    const Node& box = Build(R"(<Box style="derived last" opacity="0.5"/>)");
    EXPECT_THAT(box.position(), IsAt(1, 2));
    EXPECT_EQ(box.rotation(), 3);
    EXPECT_EQ(box.opacity(), 0.5f);
    // The colour's own alpha is scaled by the number after the slash: hexadecimal 80 is 128, and
    // half of it is 64.
    EXPECT_EQ(box.graphic()->color(), (Color{1, 0, 0, 64 / 255.f}));
}

TEST_F(LayoutTest, TemplatesAndTablesServeCode) {
    Node& root = Build(R"(<Node param.speed="2.5">
        <Node name="Row" active="false"><Node name="Label"/></Node>
        <Data name="Levels"><Level hp="1"/><Level hp="2"/></Data></Node>)");
    // The template is inactive but its copy is active, label included. The copy goes to the end of
    // the parent's children, while the template keeps its place and still shows in the outline.
    const Node& row = root.Require("Row").Instantiate(root);
    EXPECT_TRUE(row.Require("Label").activeInHierarchy());
    EXPECT_EQ(Outline(root), "Test(Row(Label) Levels Row(Label))");
    // The Level elements are rows of data and not nodes, which is why Levels has no children in
    // the outline above.
    EXPECT_EQ(root.Require("Levels").rows().at(1).Require<int>("hp"), 2);
    EXPECT_EQ(root.param<float>("speed"), 2.5f);
    // The fallback is for a parameter that was not given. One that is there but does not fit the
    // type asked for throws, as 2.5 does for an int.
    EXPECT_EQ(root.param("count", 3), 3);
    EXPECT_THROW(root.param<int>("speed"), LayoutError);
}

TEST_F(LayoutTest, EachNodeBuiltFromATemplateHasItsOwnSettingsAndAFaultIsReportedAtEveryBuild) {
    Node& root = Build(R"(<Node><Emitter name="Puff" active="false" sprite="A" burst="3" life="0.5..2"/></Node>)");
    const Node& puff = root.Require("Puff");
    Emitter& first = *puff.Instantiate(root).Get<Emitter>();
    // The first copy is changed before the second is made. If the two shared their settings or the
    // template kept the change, the second would start with a burst of 9 and with colours.
    first.settings().burst = 9;
    first.SetStartColors(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    const EmitterSettings& second = puff.Instantiate(root).Get<Emitter>()->settings();
    EXPECT_EQ(second.burst, 3);
    EXPECT_EQ(second.life.max, 2);
    EXPECT_THAT(second.colors, testing::IsEmpty());
    world.layouts().Define("Lost", R"(<Emitter sprite="Z"/>)");
    // Builds twice, because a fault found the first time must not leave a half-prepared file that
    // passes, or fails differently, the second time.
    for (int build = 0; build < 2; ++build)
        EXPECT_THAT([&] { world.Instantiate("Lost"); }, ThrowsMessage<LayoutError>(HasSubstr("no sprite 'Z'")));
}

TEST_F(LayoutTest, AFaultNamesItsPlaceAndLeavesNothingBehind) {
    world.layouts().Define("Plain", "<Fragment><Node/></Fragment>");
    // Each pair is a faulty element and a part of the message it must cause. The faults come from
    // different stages: reading the XML, expanding fragments and parameters, converting values and
    // resolving names. In "1:0; 0:1" the times before the colons run backwards. In "1 outBak" the
    // mistyped curve is not recognised, so the whole text is taken for the number. Test contains
    // itself because Build defines the text under that very name.
    const std::pair<const char*, const char*> cases[] = {
        {"<Nod/>", "<Nod>: there is no such element"},
        {R"(<Node name="X" sise="1"/>)", R"(<Node name="X">: unknown attribute 'sise')"},
        {R"(<Plain titel="1"/>)", "unknown attribute 'titel'"},
        {R"(<Node x="1" x="2"/>)", "'x' is given twice"},
        {R"(<Node size="1,2,3"/>)", "'2,3' is not a number"},
        {R"(<Node anchor="up"/>)", "'up' is not an anchor"},
        {R"(<Node style="fancy"/>)", "no style 'fancy'"},
        {R"(<Node layer="Sky"/>)", "no sorting layer 'Sky'"},
        {R"(<Node states="Pop"/>)", "no states 'Pop'"},
        {R"(<Node x="$far"/>)", "no parameter 'far'"},
        {R"xml(<Node x="$(1/0)"/>)xml", "no finite result"},
        {R"(<Box color="#12345"/>)", "is not a colour"},
        {R"(<Sprite sprite="Z"/>)", "no sprite 'Z'"},
        {R"(<Plain><Node slot="top"/></Plain>)", "no slot 'top'"},
        {R"(<State name="S" next="T"/>)", "no state 'T'"},
        {R"(<State name="S" x="1:0; 0:1"/>)", "not in the order"},
        {R"(<State name="S" x="0:0; 1:1 outBak"/>)", "'1 outBak' is not a number"},
        {R"(<State name="S"><Track nod="X"/></State>)", "unknown attribute 'nod'"},
        {R"(<Plain><State name="S"><Track node="Gone" x="0:0; 1:1"/></State></Plain>)", "no node 'Gone'"},
        {R"(<Plain><State name="S"><Emit/></State></Plain>)", "is animated as a"},
        {"<Test/>", "contains itself"},
        {"<Node></Box>", "mismatch"},
    };
    for (const auto& [xml, message] : cases) {
        // The line break puts the faulty element on the second line, so the message must carry
        // that line number as well as the file.
        EXPECT_THAT([&] { Build("<Node>\n" + std::string(xml) + "</Node>"); },
                    ThrowsMessage<LayoutError>(AllOf(HasSubstr("Test.xml:2"), HasSubstr(message))));
        // Nodes of the broken build may be freed as late as the next frame, so one passes before
        // they are counted.
        Frames();
        EXPECT_EQ(world.nodeCount(), 0) << xml;
    }
    EXPECT_THAT([&] { world.Instantiate("Lost"); }, ThrowsMessage<LayoutError>(HasSubstr("Lost.xml")));
    // Here the name is looked up in the tree, so the message tells the node where the search began
    // and its file.
    EXPECT_THAT([&] { Build(R"(<Node><State name="S" node="Gone" x="1"/></Node>)"); },
                ThrowsMessage<LayoutError>(HasSubstr("'Gone' in 'Test' (Test.xml)")));
}

class PreparedLayoutTest : public TestWorld {
protected:
    // Card takes its width from a style and its motion from a set of states, both in the theme.
    // Each file built from cards therefore needs the theme on whichever thread expands it.
    PreparedLayoutTest() {
        world.layouts().Define("Theme", R"(<Theme><Style name="wide" width="300"/>
            <States name="Pop"><State name="Shown"/><State name="Gone" x="0:0; 0.5:7"/></States></Theme>)");
        world.layouts().Define("Card", R"(<Fragment label="?"><Node style="wide" states="Pop" height="20">
            <Node name="$label"/></Node></Fragment>)");
    }

    /// Gives the other thread a few seconds to expand the file.
    bool BecomesReady(std::string_view name) {
        // At most 500 waits of 10 milliseconds, about five seconds. It stops as soon as the file
        // is ready, so a quick thread costs little time.
        for (int tries = 0; tries < 500 && !world.layouts().IsReady(name); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return world.layouts().IsReady(name);
    }
};

// The other thread expands files that share a fragment and a theme with the one that the game's thread builds.
TEST_F(PreparedLayoutTest, FilesNamedAheadAreExpandedElsewhereAndBuildAsTheyWould) {
    for (const char* name : {"A", "B", "C", "Here"})
        world.layouts().Define(name, Format(R"(<Node><Card label="{0}1"/><Card label="{0}2"/></Node>)", name));
    // Here is left out, so it is expanded on this thread, possibly while the other one is busy
    // with the same Card and Theme. Unknown has no text; naming it must neither throw nor count as
    // ready later.
    world.layouts().Prepare({"A", "B", "C", "Unknown"});
    Node& here = world.Instantiate("Here");
    EXPECT_EQ(Outline(here), "Here(Card(Here1) Card(Here2))");

    ASSERT_TRUE(BecomesReady("C"));
    Node& built = world.Instantiate("C");
    EXPECT_EQ(Outline(built), "C(Card(C1) Card(C2))");
    EXPECT_EQ(built.Require("Card").size().x, 300);
    // Plays the same state on a card from each route. 40 frames are two thirds of a second, past
    // the last key at 0.5, so both cards must have moved, and equally far.
    for (Node* card : {&here.Require("Card"), &built.Require("Card")}) card->Get<Animator>()->Play("Gone");
    Frames(40);
    EXPECT_NE(here.Require("Card").worldPosition().x, 0);
    EXPECT_EQ(built.Require("Card").worldPosition().x, here.Require("Card").worldPosition().x);
    EXPECT_EQ(Outline(world.Instantiate("A")), "A(Card(A1) Card(A2))");
    EXPECT_FALSE(world.layouts().IsReady("Unknown"));
}

// Whether the other thread has got to a file or not, its fault is reported where it is built, as without it.
TEST_F(PreparedLayoutTest, AFaultInAFileNamedAheadIsReportedWhereItIsBuilt) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Node name="X" sise="1"/>)", "unknown attribute 'sise'"},
        {R"(<Card titel="1"/>)", "unknown attribute 'titel'"},
        {R"(<Node states="Lost"/>)", "no states 'Lost'"},
        {R"(<Node><State name="S"><Track node="Gone" x="0:0; 1:1"/></State></Node>)", "no node 'Gone'"},
        {"<Node></Box>", "mismatch"},
    };
    // Without the pause the build may overtake the other thread; with it, that thread has probably
    // met the fault first. The message must be the same either way.
    for (const bool waits : {false, true}) {
        for (const auto& [xml, message] : cases) {
            // Defining the name again replaces the text, so neither the last text nor its fault
            // may linger from the round before.
            world.layouts().Define("Faulty", "<Node>\n" + std::string(xml) + "</Node>");
            world.layouts().Prepare({"Faulty"});
            if (waits) std::this_thread::sleep_for(std::chrono::milliseconds(30));
            EXPECT_THAT([&] { world.Instantiate("Faulty"); },
                        ThrowsMessage<LayoutError>(AllOf(HasSubstr("Faulty.xml:2"), HasSubstr(message))))
                << xml;
            Frames();
            EXPECT_EQ(world.nodeCount(), 0) << xml;
        }
    }
}

} // namespace
} // namespace Engine
