/*
 * Checks which node a pointer reaches and the order of its enter, press, drag and exit events.
 * Watched nodes append their name and the event to one shared story; Swipe plays a down, a move
 * and an up and returns that story, so a whole gesture is compared as one string. Positions are
 * screen pixels around Middle, with 100 pixels to a world unit.
 */
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 Middle = ScreenSize / 2;

class InputTest : public TestWorld {
protected:
    void Note(Node& node, const Stream<PointerEvent>& events, const char* what) {
        node.Listen(events, [this, &node, what] { m_Story += node.name() + ":" + what + " "; });
    }
    PointerEvents& WatchPresses(Node& node) {
        auto& events = node.Add<PointerEvents>();
        Note(node, events.onEnter(), "enter");
        Note(node, events.onDown(), "down");
        Note(node, events.onUp(), "up");
        Note(node, events.onClick(), "click");
        Note(node, events.onExit(), "exit");
        return events;
    }
    void WatchDrags(Node& node) {
        auto& events = node.Add<DragEvents>();
        Note(node, events.onBeginDrag(), "begin");
        Note(node, events.onDrag(), "drag");
        Note(node, events.onEndDrag(), "end");
    }
    std::string Swipe(Vec2 from, Vec2 to) {
        input.PointerDown(0, from);
        input.PointerMove(0, to);
        input.PointerUp(0, to);
        // Taken and emptied, so the next swipe starts with a blank story.
        return std::exchange(m_Story, "");
    }

    Input& input = world.input();
    std::string m_Story;
};

TEST_F(InputTest, AClickNeedsTheReleaseOnThePressedNode) {
    Node& root = Build(R"(<Node><Sprite name="A" sprite="A"/><Sprite name="B" sprite="B" x="1"/></Node>)");
    for (Node* child : root.children()) WatchPresses(*child);
    // A reaches 50 pixels to each side, so 40 is still inside it. 100 is the middle of B, where
    // the release gives A an up without a click and B only an enter and an exit.
    EXPECT_EQ(Swipe(Middle, Middle + Vec2{40, 0}), "A:enter A:down A:up A:click A:exit ");
    EXPECT_EQ(Swipe(Middle, Middle + Vec2{100, 0}), "A:enter A:down A:exit B:enter A:up B:exit ");
}

TEST_F(InputTest, AListTakesADragOverFromItsButton) {
    Node& root = Build(R"(<Canvas><Node name="List" size="500"><Node name="Row" size="200"/></Node></Canvas>)");
    WatchDrags(root.Require("List"));
    WatchPresses(root.Require("Row"));
    // Five pixels still count as a click. Fifty start a drag that Row does not listen for, so Row
    // gets its up early and no click, and List takes over.
    EXPECT_EQ(Swipe(Middle, Middle + Vec2{0, 5}), "Row:enter Row:down Row:up Row:click Row:exit ");
    EXPECT_EQ(Swipe(Middle, Middle + Vec2{0, 50}), "Row:enter Row:down Row:up List:begin List:drag List:end Row:exit ");
}

TEST_F(InputTest, ADragStaysWithItsNodeAndEndsWithoutAClick) {
    Node& piece = Build(R"(<Node name="P" touchSize="1.28"/>)");
    WatchPresses(piece);
    WatchDrags(piece);
    EXPECT_EQ(Swipe(Middle, Middle + Vec2{50, 0}), "P:enter P:down P:begin P:drag P:up P:end P:exit ");
    // P reaches 64 pixels, so 300 leaves it before the drag begins, yet the drag and the up still
    // go to it.
    EXPECT_EQ(Swipe(Middle, Middle + Vec2{300, 0}), "P:enter P:down P:exit P:begin P:drag P:up P:end ");
}

TEST_F(InputTest, APressEntersAfreshAndSoDoesWhatWalksUnderIt) {
    Node& customer = Build(R"(<Sprite sprite="A"/>)");
    std::vector<int> ids;
    customer.Listen(customer.Add<PointerEvents>().onEnter(),
                    [&](PointerEvent event) { ids.push_back(event.pointerId); });
    input.PointerMove(HoverPointer, Middle);
    input.PointerDown(0, Middle);
    input.PointerDown(1, Middle + Vec2{300, 0});
    EXPECT_EQ(input.touchCount(), 2);
    customer.SetX(3);
    Frames();
    // The hover pointer is inside already, but finger 0 enters anew with its press. Finger 1 has
    // not moved: the node walked under it.
    EXPECT_THAT(ids, ElementsAre(HoverPointer, 0, 1));
}

TEST_F(InputTest, ANodeMayGoDuringItsPress) {
    Node& node = Build(R"(<Sprite name="A" sprite="A"/>)");
    node.Listen(WatchPresses(node).onDown(), [&] { node.Destroy(); });
    input.PointerDown(0, Middle);
    Frames();
    input.PointerUp(0, Middle);
    EXPECT_EQ(m_Story, "A:enter A:down ");
}

TEST_F(InputTest, ScriptsFindOnlyWhatAFingerCanReach) {
    Node& root = Build(R"(<Canvas>
        <Node name="Covered" size="200"/>
        <View name="Dialog">
          <View name="Outside"/>
          <Node name="Panel" size="900,1500" touch="true" clip="true">
            <Node name="Ok" size="200"><Node name="Label"/></Node>
            <Node name="Clipped" size="100" y="850"/>
            <Node touch="false"><Node name="Ghost" size="400"/></Node>
          </Node>
        </View></Canvas>)");
    for (const char* name : {"Covered", "Outside", "Ok", "Clipped", "Ghost"}) root.Require(name).Add<PointerEvents>();

    // Outside is reached beside the Panel. Covered lies behind the dialog, Clipped begins 800
    // above the middle while the Panel ends at 750, and Ghost sits under touch="false", which also
    // keeps it from blocking Ok.
    EXPECT_THAT(input.TouchableNames(), ElementsAre("Outside", "Ok"));
    EXPECT_EQ(input.FindTouchPoint("Dialog/Ok"), Middle);
    // Label has no PointerEvents of its own, but it lies in Ok, which takes the touch.
    EXPECT_EQ(input.FindTouchPoint("Label"), Middle);
    EXPECT_EQ(input.HitTest(input.FindTouchPoint("Outside").value())->name(), "Outside");
    for (const char* name : {"Covered", "Clipped", "Ghost", "Covered/Ok"})
        EXPECT_FALSE(input.FindTouchPoint(name)) << name;
}

TEST_F(InputTest, AKeyIsPressedForOneFrameAndHeldUntilLetGo) {
    input.KeyDown(Key::Z);
    EXPECT_TRUE(input.WasPressed(Key::Z));
    Frames();
    // A repeated key down while the key is held is no new press.
    input.KeyDown(Key::Z);
    EXPECT_FALSE(input.WasPressed(Key::Z));
    EXPECT_TRUE(input.IsHeld(Key::Z));
    input.ReleaseAll();
    EXPECT_FALSE(input.IsHeld(Key::Z));
}

} // namespace
} // namespace Engine
