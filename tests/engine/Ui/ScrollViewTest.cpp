/*
 * Scrolls lists, pages and bars with drags, the wheel and code, then checks where they come to
 * rest. A vertical position of 1 is the top and 0 the bottom, with values outside that range while
 * a list is pulled past an end. Most checks first run LongEnough frames, so that glides and
 * springs have ended.
 */
#include "engine/Ui/ScrollView.h"

#include "engine/Ui/Button.h"
#include "engine/Ui/Scrollbar.h"
#include "tests/engine/Ui/UiTest.h"

namespace Engine {
namespace {

// Four seconds at the 60 frames a second that Frames plays.
constexpr int LongEnough = 240;

class ScrollViewTest : public UiTest {
protected:
    // Rows are 100 high in a window of 400, so a list can scroll by 100 times its rows less 400.
    ScrollView& ShowList(int rows) {
        Show(Format(R"(<ScrollView name="List" size="400,400" scrollbar="Bar">
                         <Column><Repeat count="{0}"><Button name="Row$i" size="400,100"/></Repeat></Column>
                       </ScrollView>
                       <Scrollbar name="Bar" size="20,400" x="400"><Node name="Handle"/></Scrollbar>)",
                    rows));
        return Widget<ScrollView>("List");
    }
};

TEST_F(ScrollViewTest, FollowsTheFingerWithoutClickingAndGlidesOnlyAfterAFlick) {
    ScrollView& list = ShowList(24);
    bool isClicked = false;
    const Subscription clicks = Widget<Button>("Row2").onClick().Subscribe([&] { isClicked = true; });
    // The list can scroll by 2000, so 200 moves it from 1 to 0.9. Resting for 30 frames before the
    // lift takes the speed away, and nothing glides on.
    Drag(MiddleOf("Row2"), {0, 200}, 10, 30);
    Frames(LongEnough);
    EXPECT_FALSE(isClicked);
    EXPECT_NEAR(list.verticalPosition(), 0.9f, 1e-4);
    EXPECT_NEAR(Widget<Scrollbar>("Bar").value(), 0.9f, 1e-4);
    EXPECT_FALSE(input().FindTouchPoint("Row0"));

    Drag(MiddleOf("List"), {0, 200}, 10);
    // 200 in 10 frames is 20 a frame, or 1200 a second, and the finger lifts without a rest. The
    // drag itself reaches 0.8; the glide has to do the remainder.
    EXPECT_GT(list.velocity().y, 1000);
    Frames(LongEnough);
    EXPECT_LT(list.verticalPosition(), 0.65f);
    EXPECT_EQ(list.velocity(), Vec2{});
}

TEST_F(ScrollViewTest, SpringsBackFromItsEndAndObeysTheWheelAndTheBar) {
    ScrollView& list = ShowList(8);
    Drag(MiddleOf("List"), {0, -300}, 5);
    EXPECT_GT(list.verticalPosition(), 1);
    Frames(LongEnough);
    EXPECT_EQ(list.verticalPosition(), 1);

    input().Wheel(MiddleOf("List"), {0, -20});
    Frames(LongEnough);
    EXPECT_EQ(list.verticalPosition(), 0);

    // Half of the content is visible, so the handle fills half of the 400 bar and can travel 200.
    // Moving it by 100 from the bottom gives 0.5.
    Drag(MiddleOf("Bar/Handle"), {0, 100}, 5);
    EXPECT_FLOAT_EQ(list.verticalPosition(), 0.5f);
}

TEST_F(ScrollViewTest, CreditsThatCodeScrollsComeToAnEndEvenIfTheyFit) {
    for (const int rows : {2, 30}) {
        ScrollView& list = ShowList(rows);
        int frames = 0;
        // Fifty steps of 0.02 lead from 1 to 0 and one more leads below it, give or take one for
        // rounding. Two rows fit the window and cannot scroll, yet the position must still fall;
        // the frame limit stops the loop if it does not.
        for (list.SetVerticalPosition(1); list.verticalPosition() >= 0 && frames < LongEnough; ++frames) {
            list.SetVerticalPosition(list.verticalPosition() - 0.02f);
            Frames(1);
        }
        EXPECT_NEAR(frames, 51, 1);
        EXPECT_EQ(NodeNamed("Bar").activeSelf(), rows == 30);
        m_World.DestroyScene();
    }
}

TEST_F(ScrollViewTest, SettlesOnPages) {
    Show(R"(<ScrollView name="Book" size="400" direction="horizontal" paging="true">
              <Row><Repeat count="3"><Node name="Page$i" size="400"/></Repeat></Row>
            </ScrollView>)");
    const struct {
        float by;
        int restingFrames;
        int page;
    } drags[] = {{-60, 30, 0}, {-150, 30, 1}, {-60, 0, 2}, {-300, 0, 2}, {60, 0, 1}};
    for (const auto& [by, restingFrames, page] : drags) {
        Drag(MiddleOf("Book"), {by, 0}, 3, restingFrames);
        Frames(LongEnough);
        EXPECT_EQ(Widget<ScrollView>("Book").currentPage(), page);
        EXPECT_EQ(MiddleOf(Format("Page{0}", page)), MiddleOf("Book"));
    }
}

TEST_F(ScrollViewTest, ASteppedBarTakesOnlyItsSteps) {
    Show(R"(<Scrollbar name="Bar" size="400,20" steps="4" handleSize="0.25"><Node name="Handle"/></Scrollbar>)");
    // The handle is 100 wide and can travel 300. Centred on the tap it would stand at 180 of 300,
    // or 0.6; the nearest of 0, 1/3, 2/3 and 1 is 2/3, which puts its middle 50 right of the
    // bar's.
    Tap(MiddleOf("Bar") + Vec2{30, 0});
    EXPECT_FLOAT_EQ(Widget<Scrollbar>("Bar").value(), 2.0f / 3);
    EXPECT_NEAR(MiddleOf("Handle").x, MiddleOf("Bar").x + 50, 0.01);
}

} // namespace
} // namespace Engine
