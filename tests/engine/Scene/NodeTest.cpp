/*
 * Checks how nodes and their components live, end and find their place. Small components record
 * their hooks, tasks, tweens and destructors in strings, vectors and counters owned by the test,
 * which then compares the order of events. Destroying a node takes effect at once for lookups, but
 * its memory may be freed over later frames, so tests run Frames before they count what is left.
 * The last tests bind nodes by name and compare positions on the screen and in the world.
 */
#include "engine/Core/Container.h"
#include "engine/Scene/Animator.h"
#include "engine/Scene/Tween.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using NodeTest = TestWorld;

// Appends a word to the story at each hook. The string is held by reference, so it must outlive
// the node, whose last words come when it is disabled and destroyed.
class Recorder : public Component {
public:
    Recorder(Node& node, std::string& story) : Component(node), m_Story(story) {}
    // Runs inside the update, after its word is written. Left empty, it is skipped.
    std::function<void()> whenUpdated;

private:
    void OnEnable() override { m_Story += "enable "; }
    void OnStart() override { m_Story += "start "; }
    void OnUpdate() override {
        m_Story += "update ";
        if (whenUpdated) whenUpdated();
    }
    void OnLateUpdate() override { m_Story += "late "; }
    void OnDisable() override { m_Story += "disable "; }
    void OnDestroy() override { m_Story += "destroy "; }

    std::string& m_Story;
};

TEST_F(NodeTest, HooksFollowTheNodeThroughItsLife) {
    std::string story;
    Node& parent = Build(R"(<Node active="false"><Node name="Child"/></Node>)");
    // The parent is inactive, so the child's component gets no hook at all until the parent is
    // switched on.
    parent.Require("Child").Add<Recorder>(story);
    Frames();
    EXPECT_EQ(story, "");

    parent.SetActive(true);
    Frames();
    // Off and on again between two frames gives "disable enable" but no second "start", which
    // comes once in a component's life. Destroying an active node disables it first.
    parent.SetActive(false);
    parent.SetActive(true);
    Frames();
    parent.Destroy();
    Frames();
    EXPECT_EQ(story, "enable start update late disable enable update late disable destroy ");
}

TEST_F(NodeTest, StartsBeforeAFrameWaitResumes) {
    // Its two methods pull in opposite directions: starting switches the node off, opening
    // switches it on a frame later. If the wait resumed before the start, the node would end up
    // inactive.
    struct Shy : Component {
        using Component::Component;
        void OnStart() override { SetActive(false); }
        Task<> Open() {
            co_await NextFrame();
            SetActive(true);
        }
    };
    Node& node = Build("<Node/>");
    node.Add<Shy>().Open().Forget();
    Frames(2);
    EXPECT_TRUE(node.activeSelf());
}

TEST_F(NodeTest, AnErrorInAHookIsLoggedAndTheFrameGoesOn) {
    std::string story;
    Node& node = Build("<Node/>");
    // The exception ends this update only: the late update still follows in the same frame, and
    // the log names the node and its file.
    node.Add<Recorder>(story).whenUpdated = [] { throw std::runtime_error("spilt"); };
    Frames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("In 'Test' (Test.xml): spilt"));
    EXPECT_EQ(story, "enable start update late ");
    // The world belongs to the fixture and outlives the local story, so the node is destroyed
    // while the recorder can still write to it.
    node.Destroy();
}

/// Has one of everything pending, and lets any of them destroy the node.
class Busy : public Component {
public:
    // Sets up a task, two subscriptions, an endless tween and a sequence, each of which calls Act
    // with its own name. The Animator must already be on the node when this runs.
    Busy(Node& node, const Subject<>& signal, std::string culprit) : Component(node), m_Culprit(std::move(culprit)) {
        Work().Forget();
        Listen(signal, [this] { Act("subscription"); });
        Listen(Bind<Animator>().onEvent(), [this] { Act("event"); });
        Tweens::Value(node, 0, 1, 1, [this](float) { Act("tween"); }).SetLoops(Tween::Forever);
        // The second callback is there to follow the first: when the first destroys the node, the
        // second must not run any more.
        Tweens::Sequence(node).AppendCallback([this] { Act("sequence"); }).AppendCallback([this] { Act(""); });
    }

private:
    void OnUpdate() override { Act("update"); }
    Task<> Work() {
        for (;;) {
            co_await NextFrame();
            Act("task");
        }
    }
    // Fails if anything still runs after the node was destroyed. The culprit then destroys the
    // parent, so the node goes as part of a larger tree while its own code is on the stack.
    void Act(std::string_view who) {
        EXPECT_FALSE(destroyed()) << who << " ran after " << m_Culprit;
        if (who == m_Culprit) node().parent()->Destroy();
    }

    std::string m_Culprit;
};

TEST_F(NodeTest, CanBeDestroyedFromInsideAnythingThatItRuns) {
    for (const char* culprit : {"task", "subscription", "tween", "sequence", "event", "update"}) {
        SCOPED_TRACE(culprit);
        Subject<> signal;
        // The state plays without being asked and holds two events, so that one is still due when
        // the first destroys the node.
        Node& root = Build(R"(<Node><Node name="Busy"><State name="S" default="true">
            <Event name="First"/><Event name="Second"/></State></Node></Node>)");
        const Handle<Busy> busy = root.Require("Busy").Add<Busy>(signal, culprit);
        // The first rounds give each culprit its chance; those after it publish to a signal whose
        // listener should be gone. Handle, tasks and subscriptions must all be empty at the end.
        for (int round = 0; round < 3; ++round) {
            signal.Publish();
            Frames();
        }
        EXPECT_FALSE(busy);
        EXPECT_EQ(world.nodeCount(), 0);
        EXPECT_EQ(loop.liveTasks(), 0);
        EXPECT_EQ(loop.liveSubscriptions(), 0);
    }
}

/// A service of the scene, which waits for a node as a page waits for its view.
class Shop : public Owner {
public:
    explicit Shop(FrameLoop& loop) : Owner(loop) {}
    // The task belongs to the shop but waits for a tween that belongs to the door, so either side
    // can end while the other depends on it. Ten seconds are 600 frames, far more than the test
    // runs, so the wait is still open when the scene ends.
    Task<> WatchDoor(Node& door) {
        co_await Tweens::Value(door, 0, 1, 10, [](float) {}).Wait();
        ++watched;
    }

    Subject<> bell;
    TaskSource<> delivery;
    int watched = 0;
};

/// A node that waits for the service, listens to it and moves for ever.
class Customer : public Component {
public:
    // Ties the node to the service in two ways, by a subscription to the bell and a task waiting
    // for a delivery; the endless tween keeps the node itself busy.
    Customer(Node& node, Shop& shop) : Component(node) {
        Listen(shop.bell, [this] { ++rings; });
        AwaitDelivery(shop).Forget();
        Tweens::Value(node, 0, 1, 1, [](float) {}).SetLoops(Tween::Forever);
    }
    int rings = 0;

private:
    // Nothing in the test completes the delivery, so this task ends by being cancelled.
    Task<> AwaitDelivery(Shop& shop) {
        co_await shop.delivery.task();
        co_await NextFrame();
    }
};

TEST_F(NodeTest, ASceneEndsCleanlyWhileItsServicesAndNodesWaitForEachOther) {
    Container root;
    // The shop needs a frame loop; the scene's container finds the fixture's through its parent.
    root.AddInstance(loop);
    for (const bool servicesFirst : {true, false}) {
        SCOPED_TRACE(servicesFirst ? "services first" : "nodes first");
        auto scene = std::make_unique<Container>(&root);
        scene->Add<Shop>();
        Shop& shop = scene->Get<Shop>();
        Node& hall = Build(R"(<Node><Node name="Door"/></Node>)");
        Customer& customer = hall.Require("Door").Add<Customer>(shop);
        shop.WatchDoor(hall.Require("Door")).Forget();
        Frames(3);
        shop.bell.Publish();
        EXPECT_EQ(customer.rings, 1);
        // One task is the shop watching the door, the other the customer waiting for the delivery.
        EXPECT_EQ(loop.liveTasks(), 2);

        // Ending the shop's tasks first drops its wait on the door while the door still exists. In
        // the other round the nodes go first, and the shop's wait loses its tween before the
        // container is freed.
        if (servicesFirst) scene->EndTasks();
        world.DestroyScene();
        scene.reset();
        Frames(2);
        EXPECT_EQ(world.nodeCount(), 0);
        EXPECT_EQ(loop.liveTasks(), 0);
        EXPECT_EQ(loop.liveSubscriptions(), 0);
    }
}

TEST_F(NodeTest, OnlyPersistentNodesSurviveTheScene) {
    const Handle<Node> scene = Build(R"(<Node><Canvas name="Fade"/></Node>)");
    const Handle<Node> fade = scene->Require("Fade");
    // Fade is a child of the scene's root, so it has to be taken out of that tree to survive.
    world.Persist(*fade);
    world.DestroyScene();
    EXPECT_FALSE(scene);
    EXPECT_EQ(world.FindActive("Fade"), fade.get());
    EXPECT_EQ(world.nodeCount(), 1);
    // Using the handle of a freed node throws instead of reaching into freed memory.
    EXPECT_THROW(scene->name(), std::logic_error);
}

/// Says when it is freed, and may destroy another node as it goes.
class Freed : public Component {
public:
    Freed(Node& node, std::vector<std::string>& freed, std::string name)
        : Component(node), m_Freed(freed), m_Name(std::move(name)) {}
    // Runs while the tree is being taken apart. The handle is empty if no node was set or if it
    // has already gone, and then nothing more is destroyed.
    ~Freed() override {
        m_Freed.push_back(m_Name);
        if (alsoDestroy) alsoDestroy->Destroy();
    }
    Handle<Node> alsoDestroy;

private:
    std::vector<std::string>& m_Freed;
    std::string m_Name;
};

/// A tree of `width` children a node, `depth` deep, with two components a node. `order` gets the names in the order in
/// which a node's destructor frees them: its components, the last first, then its children's trees in turn.
Node& GrowTree(Node& parent, std::vector<std::string>& freed, std::vector<std::string>& order, int width, int depth,
               const std::string& name = "T") {
    // The expected order is written down while the tree grows: b before a, since the component
    // added last is freed first, then each child's whole branch. A depth of 1 is a node without
    // children, and T-5-7 is child 7 of child 5.
    Node& node = parent.AddChild(name);
    node.Add<Freed>(freed, name + ".a");
    node.Add<Freed>(freed, name + ".b");
    order.insert(order.end(), {name + ".b", name + ".a"});
    for (int child = 0; depth > 1 && child < width; ++child)
        GrowTree(node, freed, order, width, depth - 1, name + "-" + std::to_string(child));
    return node;
}

TEST_F(NodeTest, ALargeTreeIsFreedOverTheNextFramesAsItsDestructorWouldFreeIt) {
    std::vector<std::string> freed, order;
    std::string story;
    Node& bystander = world.root().AddChild("Bystander");
    bystander.Add<Recorder>(story);
    Node& tree = GrowTree(world.root(), freed, order, 12, 4);
    // Freed in the middle, it takes a node that is still being updated with it.
    tree.Require("T-5-7").Get<Freed>()->alsoDestroy = bystander;
    // 1 + 12 + 144 + 1728 = 1885 nodes, enough to need more than one frame. The count in the world
    // is one higher for the bystander; the world's root is not counted.
    const int nodes = 1 + 12 + 12 * 12 + 12 * 12 * 12;
    Frames();
    ASSERT_EQ(world.nodeCount(), nodes + 1);

    tree.Destroy();
    // The tree cannot be found from the moment it is destroyed, although none of it need be freed
    // yet.
    EXPECT_EQ(world.FindActive("T"), nullptr);
    int frames = 0;
    for (int left = world.nodeCount(); left > 0; left = world.nodeCount()) {
        Frames();
        ++frames;
        // Each frame has to free at least one node, which also keeps this loop from running for
        // ever.
        ASSERT_LT(world.nodeCount(), left);
        // Whatever has been freed so far must be the beginning of the expected order, so spreading
        // the work may not reorder it.
        ASSERT_EQ(std::vector(order.begin(), order.begin() + static_cast<long>(freed.size())), freed);
    }
    EXPECT_EQ(freed, order);
    EXPECT_GT(frames, 1);
    // The bystander was destroyed from a destructor in the middle of the work, and still finishes
    // its frame and gets its last two hooks in order.
    EXPECT_THAT(story, testing::EndsWith("update late disable destroy "));
}

TEST_F(NodeTest, TreesWaitingToBeFreedGoBeforeTheirSceneAndTheirWorld) {
    std::vector<std::string> freed, order;
    GrowTree(world.root(), freed, order, 12, 4).Destroy();
    Frames();
    // Makes sure that part of the tree is still waiting; otherwise the next step would have
    // nothing left to prove.
    ASSERT_LT(freed.size(), order.size());
    world.DestroyScene();
    EXPECT_EQ(freed, order);
    EXPECT_EQ(world.nodeCount(), 0);

    freed.clear();
    order.clear();
    {
        // A second world on the same loop, advanced by hand for one frame. Leaving the block runs
        // its destructor, which must free the rest of the tree in the same order.
        World other(loop, assets, sprites, Random(1));
        GrowTree(other.root(), freed, order, 12, 4).Destroy();
        other.Advance(1.f / 60);
        ASSERT_LT(freed.size(), order.size());
    }
    EXPECT_EQ(freed, order);
}

TEST_F(NodeTest, BindsTheNearestNodeAndAttachesPlainComponents) {
    struct Label : Component {
        Label(Node& node, int number) : Component(node), number(number) {}
        int number;
    };
    auto& view = Build(R"(<Node>
        <Node name="Row"><Node><Node name="Label" x="1"/></Node><Node name="Other"/></Node>
        <Node name="Label" x="2"/></Node>)")
                     .Add<Component>();

    // The nearer Label wins, although the deeper one under Row comes first in the text. In a path
    // the steps need not be parent and child: "Row/Label" passes over the node without a name.
    EXPECT_EQ(view.BindNode("Label").position().x, 2);
    EXPECT_EQ(view.BindNode("Row/Label").position().x, 1);
    // Label is not on the node yet, so binding attaches it with the number 7; the next call finds
    // that same component.
    EXPECT_EQ(view.Bind<Label>("Label", 7).number, 7);
    EXPECT_EQ(view.Bind<Label>("Label").number, 7);
    // Row has two direct children, and each gets a Label; the Label node a level deeper is not
    // counted.
    EXPECT_EQ(view.BindChildren<Label>("Row", 3).size(), 2u);
    EXPECT_EQ(view.BindOptional<Label>("Absent"), nullptr);
    EXPECT_THAT([&] { view.BindNode("Absent"); },
                ThrowsMessage<LayoutError>(HasSubstr("'Absent' in 'Test' (Test.xml)")));
    // An Animator is not attached on demand as a plain component is, so asking for one where there
    // is none is a fault.
    EXPECT_THAT([&] { view.Bind<Animator>("Row"); }, ThrowsMessage<LayoutError>(HasSubstr("has no Engine::Animator")));
}

TEST_F(NodeTest, AnchorsPlaceRectangles) {
    // The canvas is 1080 by 1920 with y upwards. In the first case the centre (540, 960) plus (10,
    // 20) less half the size gives (450, 930). Without a pivot the box hangs by the anchor's own
    // side: top at 1920-120, less the height of 200, is 1600. Four margins are left, top, right,
    // bottom, so the width is 1080-10-30. The scaled box grows about its middle, from 0..100 to
    // -50..150, while the last one turns about the pivot it names.
    const std::pair<const char*, Rect> cases[] = {
        {R"(size="200,100" pos="10,20")", {450, 930, 200, 100}},
        {R"(anchor="top" pos="0,-120" size="800,200")", {140, 1600, 800, 200}},
        {R"(anchor="top" pivot="center" y="-120" size="800,200")", {140, 1700, 800, 200}},
        {R"(anchor="bottom-right" margin="24" size="140")", {916, 24, 140, 140}},
        {R"(anchor="fill" margin="10,20,30,40")", {10, 40, 1040, 1860}},
        {R"(anchor="fill" margin="10,20,30,40" pivot="top-left")", {10, 40, 1040, 1860}},
        {R"(anchor="fill-top" height="180" margin="40,0")", {40, 1740, 1000, 180}},
        {R"(anchor="left" size="100" scale="2")", {-50, 860, 200, 200}},
        {R"(size="200,100" pivot="left" rotation="90")", {490, 960, 100, 200}},
    };
    for (const auto& [attributes, box] : cases) {
        Node& canvas = Build("<Canvas><View><Box " + std::string(attributes) + "/></View></Canvas>");
        EXPECT_THAT(canvas.Require("Box").screenRect(), Covers(box.x, box.y, box.width, box.height)) << attributes;
        // What is drawn must cover the same rectangle as the node reports, once its transform is
        // applied. The canvas is destroyed after each case so that the first item drawn belongs to
        // the next one.
        const DrawItem item = Drawn().at(0);
        EXPECT_THAT(BoundsOf(std::get<QuadShape>(item.shape).area, item.transform),
                    Covers(box.x, box.y, box.width, box.height));
        canvas.Destroy();
    }
}

TEST_F(NodeTest, CanvasAndWorldShareOneSpace) {
    Node& root = Build(R"(<Node pos="1,1" scale="2"><Node name="Piece" x="1"/><Node name="Sign" units="px">
        <Node name="Word" x="50"/></Node><Canvas><Node name="Counter" anchor="top" size="100"/></Canvas></Node>)");
    Node& piece = root.Require("Piece");
    Node& counter = root.Require("Counter");
    // With the camera at (1, 0) and 100 pixels to a unit, the piece at (1+2*1, 1) = (3, 1) appears
    // at 540+200, 960+100.
    world.camera().SetPosition({1, 0});

    EXPECT_THAT(piece.screenPosition(), IsAt(740, 1060));
    // Under units="px" 50 pixels are half a unit, doubled by the root's scale and added to its x
    // of 1.
    EXPECT_THAT(root.Require("Word").worldPosition(), IsAt(2, 1));
    // The canvas follows the camera and not the root's position or scale: the counter's middle is
    // at pixel 1870, and (1870-960)/100 is 9.1.
    EXPECT_THAT(counter.worldPosition(), IsAt(1, 9.1));
    counter.SetWorldPosition(piece.worldPosition());
    EXPECT_THAT(counter.screenPosition(), IsAt(740, 1060));
    // Changing the parent in place keeps the look, so the root's position and scale move into the
    // piece's own values.
    piece.SetParentInPlace(world.root());
    EXPECT_THAT(piece.position(), IsAt(3, 1));
    EXPECT_THAT(piece.scale(), IsAt(2, 2));
}

} // namespace
} // namespace Engine
