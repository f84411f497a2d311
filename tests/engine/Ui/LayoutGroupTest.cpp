/*
 * Checks where columns, rows and grids put their children, how they resize when a text or a
 * child's visibility changes, and how much measuring that costs. Layouts are built from markup,
 * changed in code, and settled by a frame or by an explicit Rebuild. Positions are compared as
 * strings relative to the node named Group, so its place on the screen does not matter.
 */
#include "engine/Ui/LayoutGroup.h"

#include "engine/Ui/Text.h"
#include "tests/engine/Ui/UiTest.h"

namespace Engine {
namespace {

/// A box of a fixed size that counts how often it is measured.
class CountedBox : public Component, public ContentFit {
public:
    // The count goes through a reference into the caller's variable, so the box must not be
    // measured after that variable is gone. Component is the first base and thus already built
    // when ContentFit receives it.
    CountedBox(Node& node, int& measures)
        : Component(node), ContentFit(static_cast<Component&>(*this)), m_Measures(measures) {
        SetFit(true, true);
    }

private:
    Vec2 MeasureContent(float) override {
        ++m_Measures;
        return {100, 20};
    }

    int& m_Measures;
};

class LayoutGroupTest : public UiTest {
protected:
    /// "x,y wxh", from the top left of the node named "Group".
    std::string PlaceOf(std::string_view name) {
        // Screen y grows upward, so the distance from the top is the difference of the two upper
        // edges.
        const Rect group = NodeNamed("Group").screenRect(), box = NodeNamed(name).screenRect();
        return Format("{0},{1} {2}x{3}", RoundToInt(box.x - group.x), RoundToInt(group.max().y - box.max().y),
                      RoundToInt(box.width), RoundToInt(box.height));
    }
};

TEST_F(LayoutGroupTest, NestedGroupsGrowWithATextAndCloseUpAfterAHiddenChild) {
    Show(R"(<Column name="Group" width="120" padding="10" spacing="5">
              <Node name="Top" size="40,30"/>
              <Column><Text name="Words" fontSize="20" lineHeight="1.5" text="aaaa"/></Column>
              <Node name="Foot" size="40,30" anchor="right"/>
              <Node name="Ribbon" size="10" float="true" anchor="top-left"/>
            </Column>)");
    EXPECT_EQ(PlaceOf("Top"), "40,10 40x30");
    // Below Top: 10 padding + 30 + 5 spacing = 45. The width is 120 less twice the padding; one
    // line is 22 high, so Foot follows at 45 + 22 + 5 = 72.
    EXPECT_EQ(PlaceOf("Words"), "10,45 100x22");
    EXPECT_EQ(PlaceOf("Foot"), "70,72 40x30");

    Widget<Text>("Words").SetText("aaaa bbbb cccc");
    NodeNamed("Top").SetActive(false);
    Frames(1);
    // Fourteen characters of 10 need 140 and wrap into two lines, 22 + 30 = 52 high. With Top
    // hidden the text starts at 10, which puts Foot at 10 + 52 + 5 = 67 and the group's end at 67
    // + 30 + 10 = 107.
    EXPECT_EQ(PlaceOf("Foot"), "70,67 40x30");
    EXPECT_EQ(PlaceOf("Group"), "0,0 120x107");
    // A floating child takes no room in the column and ignores its padding.
    EXPECT_EQ(PlaceOf("Ribbon"), "0,0 10x10");
}

TEST_F(LayoutGroupTest, ARowSharesSpareRoomAndMakesTextsGiveWay) {
    Show(R"(<Row name="Group" size="300,50" spacing="10">
              <Node name="Icon" size="40"/>
              <Text name="Words" fontSize="20" text="aaaa"/>
              <Node name="Rest" flex="1" anchor="fill-y"/>
            </Row>)");
    // Icon and text take 40 each and the two gaps 20, which leaves 200 of 300.
    EXPECT_EQ(PlaceOf("Rest"), "100,0 200x50");

    Widget<Text>("Words").SetText(std::string(30, 'a'));
    Frames(1);
    EXPECT_EQ(PlaceOf("Icon"), "0,5 40x40");
    // Thirty letters want 300. The flexible node gives up its room first, then the text shrinks to
    // 300 - 40 - 20 = 240, while the icon keeps its size.
    EXPECT_FLOAT_EQ(NodeNamed("Words").size().x, 240);
    EXPECT_FALSE(Widget<Text>("Words").layout().overflows);
}

TEST_F(LayoutGroupTest, AGridWrapsAtItsWidthAndRebuildsAtOnceWhileHidden) {
    Show(R"(<Grid name="Group" width="230" spacing="10,20" alignLastRow="true" active="false">
              <Node name="Cell" size="70,50" active="false"/>
            </Grid>)");
    // The clones get names of their own, so "Cell" goes on finding the template, which is inactive
    // and takes no cell.
    for (int i = 0; i < 4; ++i) NodeNamed("Cell").Instantiate(NodeNamed("Group")).SetName(Format("Cell{0}", i));
    Widget<LayoutGroup>("Group").Rebuild();
    EXPECT_EQ(PlaceOf("Group"), "0,0 230x120");
    EXPECT_EQ(PlaceOf("Cell2"), "160,0 70x50");
    // Three cells and two gaps fill 230 exactly, so the fourth wraps to 50 + 20 = 70. Alone in its
    // row, it is centred: (230 - 70) / 2 = 80.
    EXPECT_EQ(PlaceOf("Cell3"), "80,70 70x50");
}

// Each row asked for a layout of its own while it was built hidden, and each of those rebuilt the whole column.
TEST_F(LayoutGroupTest, RowsAddedInOneFrameLayTheColumnOutOnceForAll) {
    int measures = 0;
    // The tag has to be registered before Show builds markup that uses it.
    m_World.layouts().Register(
        "CountedBox", {.build = [&measures](Node& node, const LayoutElement&) { node.Add<CountedBox>(measures); }});
    Show(R"(<Column name="Group" width="300" spacing="10">
              <CountedBox/>
            </Column>
            <Row name="Line" active="false" spacing="10">
              <Row><Node size="40"/><Text fontSize="20" text="a"/></Row>
              <Node size="60,30"/>
            </Row>)");
    constexpr int Rows = 20;
    for (int i = 0; i < Rows; ++i) NodeNamed("Line").Instantiate(NodeNamed("Group")).SetName(Format("Line{0}", i));
    // Leaves out what Show and the cloning measured, so the limit applies to the one frame that
    // follows.
    measures = 0;
    Frames(1);
    EXPECT_LE(measures, 4);
    // The box and its gap take 30, and nineteen rows of 40 with their gaps take 950.
    EXPECT_EQ(PlaceOf("Line19"), "0,980 300x40");
}

} // namespace
} // namespace Engine
