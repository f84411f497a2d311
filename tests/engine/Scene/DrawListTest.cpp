/*
 * Checks the list of draw items that a scene turns into: order, screen rectangles, clipping,
 * particles, and the reuse of earlier listings. Tests compare the items from Drawn with expected
 * pixels, or a reused list with one made afresh. The screen is 1080 by 1920 with y upwards, its
 * middle at 540, 960, and a world unit is 100 pixels. Drawn also resets what hasChanged reports,
 * so the change tests call it before an edit.
 */
#include "engine/Scene/Emitter.h"
#include "engine/Scene/Graphic.h"
#include "engine/Scene/Painter.h"
#include "tests/support/TestWorld.h"

#include <functional>

namespace Engine {
namespace {

using DrawListTest = TestWorld;

const QuadShape& Quad(const DrawItem& item) {
    return std::get<QuadShape>(item.shape);
}

Rect OnScreen(const DrawItem& item) {
    return BoundsOf(Quad(item).area, item.transform);
}

TEST_F(DrawListTest, SortsByLayerThenOrderThenTree) {
    // The letters are sprite names from back to front. Children take over the order of their
    // parent, so CAB keeps B with A. A layer outranks an order of 9. Within a group, orders count
    // only among its members: 9 does not lift B over C, and -1 puts B under A. The last case draws
    // nothing: inactive, transparent, or 700 pixels from the middle when half the screen is 540.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Sprite sprite="A"><Sprite sprite="B"/></Sprite><Sprite sprite="C"/>)", "ABC"},
        {R"(<Sprite sprite="A" order="1"><Sprite sprite="B"/></Sprite><Sprite sprite="C"/>)", "CAB"},
        {R"(<Canvas><Sprite sprite="A"/></Canvas><Sprite sprite="B" order="9"/><Sprite sprite="C" layer="FrontUI"/>)",
         "BAC"},
        {R"(<Sprite sprite="A" group="true"><Sprite sprite="B" order="9"/></Sprite><Sprite sprite="C"/>)", "ABC"},
        {R"(<Sprite sprite="A" group="true" order="5"><Sprite sprite="B" order="-1"/></Sprite><Sprite sprite="C"/>)",
         "CBA"},
        {R"(<Sprite sprite="A" active="false"/><Sprite sprite="B" opacity="0"/><Sprite sprite="C" x="7"/>)", ""},
    };
    for (const auto& [xml, expected] : cases) {
        Node& root = Build("<Node>" + std::string(xml) + "</Node>");
        std::string order;
        for (const DrawItem& item : Drawn()) order += Quad(item).sprite->name;
        EXPECT_EQ(order, expected) << xml;
        root.Destroy();
    }
}

TEST_F(DrawListTest, ASpriteIsAsLargeOnACanvasAsInTheWorld) {
    Build(R"(<Node><Sprite sprite="A" x="1"/><Canvas><Sprite sprite="A" x="100"/><Sprite sprite="A" anchor="top-left"/>
        <Node size="40" clip="true" opacity="0.5"><Sprite sprite="A" width="50" color="white/0.5"/></Node></Canvas></Node>)");
    const std::vector<DrawItem> items = Drawn();
    EXPECT_THAT(OnScreen(items.at(0)), Covers(590, 910, 100, 100));
    EXPECT_THAT(OnScreen(items.at(1)), Covers(590, 910, 100, 100));
    EXPECT_THAT(OnScreen(items.at(2)), Covers(0, 1820, 100, 100));
    // The child is 50 wide around the middle, 515 to 565, and its clip is the parent's 40, 520 to
    // 560. Its alpha is the node's 0.5 times the colour's 0.5.
    EXPECT_THAT(OnScreen(items.at(3)), Covers(515, 935, 50, 50));
    EXPECT_THAT(items.at(3).clip, Covers(520, 940, 40, 40));
    EXPECT_EQ(items.at(3).color.a, 0.25f);
    Frames();
    EXPECT_EQ(Drawn(), items);
}

TEST_F(DrawListTest, SlicingKeepsTheCorners) {
    Build(R"(<Sprite sprite="Panel" size="4,2"/>)");
    const std::vector<DrawItem> items = Drawn();
    ASSERT_EQ(items.size(), 9u);
    // The panel covers 340 to 740 by 860 to 1060. Pieces run from the bottom left to the top
    // right, and the corners keep their source sizes of 10 by 40 and 30 by 20. Source y counts
    // downwards, so the bottom corner has the larger y.
    EXPECT_THAT(OnScreen(items.front()), Covers(340, 860, 10, 40));
    EXPECT_THAT(Quad(items.front()).source, Covers(0, 160, 10, 40));
    EXPECT_THAT(OnScreen(items.back()), Covers(710, 1040, 30, 20));
    EXPECT_THAT(Quad(items.back()).source, Covers(70, 100, 30, 20));
}

TEST_F(DrawListTest, OverlappingMasksCoverEachPixelOnce) {
    Node& canvas =
        Build(R"(<Canvas><Box anchor="fill" mask="inside"/><Mask size="100"/><Mask size="100" x="50"/></Canvas>)");
    // Adds up the clip areas of the pieces. The masks share 50 by 100 pixels, so counting those
    // twice would give 20000 instead of 15000.
    const auto coveredArea = [&] {
        float area = 0;
        for (const DrawItem& item : Drawn()) area += item.clip.width * item.clip.height;
        return area;
    };
    EXPECT_EQ(coveredArea(), 150 * 100);
    canvas.Require("Box").graphic()->SetMaskMode(MaskMode::Outside);
    // Whole numbers below 2^24 are exact in a float, so the sums can be compared for equality.
    EXPECT_EQ(coveredArea(), 1080 * 1920 - 150 * 100);
    canvas.GetAll<SpriteMask>().front()->SetEnabled(false);
    EXPECT_EQ(coveredArea(), 1080 * 1920 - 100 * 100);
}

TEST_F(DrawListTest, AnEmitterStopsWithTheLastParticleOfItsChildren) {
    Emitter& emitter = *Build(R"(<Emitter sprite="A" burst="5" life="0.25">
        <Emitter sprite="B" rate="60" loop="true" life="0.5"/></Emitter>)")
                            .Get<Emitter>();
    int stops = 0;
    emitter.Listen(emitter.onStopped(), [&] { ++stops; });
    emitter.SetSprite("C");
    emitter.SetStartColors({1, 0, 0, 1}, {0, 0, 1, 1});
    emitter.Play();
    Frames();
    EXPECT_EQ(Quad(Drawn().at(0)).sprite->name, "C");
    EXPECT_EQ(Drawn().at(0).color.g, 0);

    Frames(120);
    // The burst of 5 died after 0.25 seconds. What remains is the child's: 60 a second for 0.5
    // seconds, about 30.
    EXPECT_NEAR(emitter.particleCount(), 30, 1);
    emitter.Stop();
    // Twenty frames are 0.33 seconds, less than the 0.5 that the child's particles live; forty
    // outlast them, and the one stop is reported by then.
    Frames(20);
    EXPECT_EQ(stops, 0);
    Frames(20);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(emitter.isAlive());
}

TEST_F(DrawListTest, TrailsStayWhereTheyWereBorn) {
    Node& root = Build(R"(<Node x="1"><Emitter sprite="A" burst="1" autoplay="true"/>
        <Emitter sprite="A" burst="1" autoplay="true" trails="true"/></Node>)");
    Frames();
    root.SetX(2);
    // The first particle moves with the node to 540 + 200, while the trail keeps its birthplace at
    // 540 + 100.
    EXPECT_THAT(OnScreen(Drawn().at(0)), Covers(690, 910, 100, 100));
    EXPECT_THAT(OnScreen(Drawn().at(1)), Covers(590, 910, 100, 100));
}

TEST_F(DrawListTest, AFrameChangesOnlyWhenSomethingShownDoes) {
    Node& root = Build(R"(<Node><Sprite name="Piece" sprite="A"/><Node name="Hidden" active="false"/></Node>)");
    Node& piece = root.Require("Piece");
    auto& sprite = *piece.Get<SpriteRenderer>();
    struct Change {
        const char* what;
        std::function<void()> make;
        bool isSetter = true; ///< Then doing it again changes nothing.
    };
    // The edits pile up on one tree, so their order matters: Hidden is activated before it is
    // destroyed, and the sprite is recoloured and replaced before it is switched off.
    const Change changes[] = {
        {"position", [&] { piece.SetX(3); }},
        {"scale", [&] { piece.SetScale(2); }},
        {"pose", [&] { piece.EditPose([](Pose& pose) { pose.opacity = 0.5f; }); }},
        {"size", [&] { piece.SetSize({5, 5}); }},
        {"activity", [&] { root.Require("Hidden").SetActive(true); }},
        {"order", [&] { piece.MoveToFront(); }},
        {"sorting", [&] { piece.SetSortingOrder(4); }},
        {"colour", [&] { sprite.SetAlpha(0.5f); }},
        {"sprite", [&] { sprite.SetSprite("B"); }},
        {"graphic", [&] { sprite.SetEnabled(false); }},
        {"new node", [&] { root.AddChild("New"); }, false},
        {"destruction", [&] { root.Require("Hidden").Destroy(); }, false},
        {"camera", [&] { world.camera().SetBackground(Color::White()); }},
    };
    for (const auto& [what, make, isSetter] : changes) {
        // Listing clears the mark, and a frame in which nothing happens must not set it.
        Drawn();
        Frames();
        EXPECT_FALSE(world.hasChanged()) << what;
        make();
        EXPECT_TRUE(world.hasChanged()) << what;
        // The other edits cannot be repeated without effect: a second child would be added, and
        // Hidden is no longer there to be found.
        if (!isSetter) continue;
        Drawn();
        make();
        EXPECT_FALSE(world.hasChanged()) << what << " again";
    }
}

/// Parts of the tree are listed as they were until something in them says that it changed. Each change here lies deep
/// in such a part, or changes how one is placed without touching it, and the frame must show it as a full walk does.
TEST_F(DrawListTest, AChangeDeepInAnUnchangedPartIsListed) {
    constexpr const char* Tree = R"(<Node><Canvas name="Page">
        <View name="Group" order="5" group="true">
          <Sprite name="Back" sprite="A"/>
          <Node name="Row" size="200">
            <Sprite name="Deep" sprite="B" order="2"><Sprite name="Deeper" sprite="C"/></Sprite>
            <Sprite name="Other" sprite="A"/>
          </Node>
          <Box name="Masked" mask="inside" size="300"/>
          <Mask name="Window" size="100"/>
        </View>
        <Node name="Side"><Sprite name="Far" sprite="C"/></Node>
      </Canvas><Node name="Outside"><Sprite name="Worldly" sprite="A"/></Node></Node>)";
    // Some edits leave the affected node untouched: moving Window changes what Masked shows, and a
    // new pivot of Row shifts its children. Outside gives the camera and the pixel setting a part
    // beyond the canvas.
    const std::pair<const char*, std::function<void(Node&)>> changes[] = {
        {"colour", [](Node& root) { root.Require("Deeper").graphic()->SetAlpha(0.5f); }},
        {"position", [](Node& root) { root.Require("Deeper").SetX(40); }},
        {"new parent", [](Node& root) { root.Require("Deeper").SetParent(root.Require("Side")); }},
        {"hidden", [](Node& root) { root.Require("Deep").SetActive(false); }},
        {"sibling order", [](Node& root) { root.Require("Back").MoveToFront(); }},
        {"sorting in a group", [](Node& root) { root.Require("Deeper").SetSortingOrder(-3); }},
        {"group's order", [](Node& root) { root.Require("Group").SetSortingOrder(-1); }},
        {"a mask", [](Node& root) { root.Require("Window").SetX(30); }},
        {"the parent's pivot", [](Node& root) { root.Require("Row").SetPivot({0, 0}); }},
        {"new node", [](Node& root) { root.Require("Other").Instantiate(root.Require("Deep")); }},
        {"destruction", [](Node& root) { root.Require("Deeper").Destroy(); }},
        {"pixels", [](Node& root) { root.Require("Outside").UsePixels(); }},
        {"camera", [this](Node&) { world.camera().SetPosition({1, 0}); }},
    };
    for (const auto& [what, change] : changes) {
        Node& root = Build(Tree);
        Drawn();
        Frames();
        // Taken from the second listing, so that unchanged parts have had the chance to be reused.
        const std::vector<DrawItem> before = Drawn();
        change(root);
        Frames();
        const std::vector<DrawItem> listed = Drawn();
        DrawList afresh;
        world.BuildDrawListAfresh(afresh);
        // Without this, an edit with no visible effect would let the comparison below pass for
        // nothing.
        EXPECT_NE(listed, before) << what;
        EXPECT_EQ(listed, afresh.items) << what;
        root.Destroy();
        world.camera() = {};
        Frames();
    }
}

/// A part that moves to another parent where it is placed as before was listed, in the walk in which the new parent was
/// last listed too, among its old parent's: its place in that listing says nothing of the new parent's.
TEST_F(DrawListTest, APartMovedToAnotherParentIsListedFromItsOwnPlace) {
    Node& root = Build(R"(<Node><Node name="Left"><Sprite name="First" sprite="A" x="-3"/>
          <Node name="Moved"><Node name="Inner"><Sprite name="Deep" sprite="C" y="2"/></Node></Node></Node>
        <Node name="Right"><Sprite sprite="B" x="1"/><Sprite sprite="B" x="2"/><Sprite sprite="B" x="3"/></Node>
      </Node>)");
    Drawn();
    Frames();
    // Left and Right both stand at the origin, so Deep keeps its place on screen and only the
    // order changes: A C B B B becomes A B B B C.
    root.Require("Moved").SetParent(root.Require("Right"));
    Frames();
    const std::vector<DrawItem> listed = Drawn();
    DrawList afresh;
    world.BuildDrawListAfresh(afresh);
    EXPECT_EQ(listed, afresh.items);
}

TEST_F(DrawListTest, AGraphicIsDrawnAgainOnlyWhenItOrItsPlaceChanges) {
    struct CountedBox : ColorBox {
        using ColorBox::ColorBox;
        void Draw(const Painter& painter) override {
            ++draws;
            ColorBox::Draw(painter);
        }
        int draws = 0;
    };
    Node& root = Build(R"(<Node><Node name="Still"><Node name="Counted" size="10"/></Node>
        <Sprite name="Moving" sprite="A"/></Node>)");
    Node& counted = root.Require("Counted");
    const CountedBox& box = counted.Add<CountedBox>();
    Drawn();
    for (int frame = 0; frame < 3; ++frame) {
        // Only a neighbour moves, so the box's earlier drawing can be used again.
        root.Require("Moving").SetX(float(frame));
        Drawn();
    }
    EXPECT_EQ(box.draws, 1);
    // The box itself is not edited, but its parent's move shifts it on the screen.
    root.Require("Still").SetX(5);
    Drawn();
    EXPECT_EQ(box.draws, 2);
}

} // namespace
} // namespace Engine
