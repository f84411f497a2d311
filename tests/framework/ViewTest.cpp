#include "engine/Services/ICrashReporter.h"
#include "engine/Services/IPictures.h"
#include "framework/UI/ViewBase.h"
#include "tests/engine/Ui/UiTest.h"

namespace Corvane {
namespace {

/// Pages that arrive when the test says so, and the sprites that were asked for and checked.
class SlowPictures final : public Engine::IPictures {
public:
    void Prepare(std::span<const Engine::SpriteInfo* const> sprites) override {
        for (const Engine::SpriteInfo* sprite : sprites) asked.push_back(sprite->name);
    }
    bool AreReady(std::span<const Engine::SpriteInfo* const> sprites) override {
        checked.clear();
        for (const Engine::SpriteInfo* sprite : sprites) checked.push_back(sprite->name);
        return arrived;
    }

    std::vector<std::string> asked;
    /// At the last check.
    std::vector<std::string> checked;
    bool arrived = false;
};

class NoCrashReports final : public Engine::ICrashReporter {
    void Log(std::string_view) override {}
    void SetCustomKey(std::string_view, std::string_view) override {}
    void SetReportUncaughtExceptionsAsFatal(bool) override {}
};

class ViewTest : public Engine::UiTest {
protected:
    ViewTest() {
        m_World.Provide<Engine::IPictures>(m_Pictures);
        m_World.Provide<Engine::ICrashReporter>(m_CrashReports);
    }

    SlowPictures m_Pictures;
    NoCrashReports m_CrashReports;
};

TEST_F(ViewTest, AViewStaysHiddenUntilThePicturesThatItShowsAreReady) {
    Show(R"(<Image name="View" sprite="Coin"><Image name="Shown" sprite="Key"/>
              <Image name="Hidden" sprite="Key_Pressed" active="false"/></Image>)");
    ViewBase& view = NodeNamed("View").Add<ViewBase>();
    Frames(1);
    const Task<> opening = view.Open();
    Frames(3);
    EXPECT_FALSE(NodeNamed("View").activeSelf());
    EXPECT_FALSE(opening.isDone());
    EXPECT_THAT(m_Pictures.asked, testing::UnorderedElementsAre("Coin", "Key"));

    m_Pictures.arrived = true;
    Frames(2);
    EXPECT_TRUE(NodeNamed("View").activeSelf());
    EXPECT_TRUE(opening.isDone());
}

/// As a presenter opens its view, inside a frame.
Task<> OpenInTheNextFrame(Node& owner, ViewBase* view) {
    co_await owner.NextFrame();
    co_await view->Open();
}

TEST_F(ViewTest, AViewShowsAFrameBeforeItsOpeningPlaysAndHoldsItsFirstPoseMeanwhile) {
    m_Pictures.arrived = true;
    Show(R"(<Image name="View" sprite="Coin"><State name="MoveIn" length="0.5" opacity="0:0.2; 0.5:1"/></Image>)");
    Node& shown = NodeNamed("View");
    ViewBase& view = shown.Add<ViewBase>();
    Frames(1);
    const Task<> opening = OpenInTheNextFrame(m_World.root(), &view);
    Frames(1);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FLOAT_EQ(shown.pose().opacity, 0.2f);
    // Half a second is thirty frames; starting the animation costs one more, and the opening's wait another.
    int frames = 0;
    for (; !opening.isDone() && frames < 60; ++frames) Frames(1);
    EXPECT_EQ(frames, 32);
    EXPECT_FLOAT_EQ(shown.pose().opacity, 1);
}

// A dialog that springs open by itself, as the day's bargain after a stage, is watched as it moves: the window must not
// fall to its resting rate meanwhile. Waiting hidden for its pictures, or standing open, it lets the rate fall.
TEST_F(ViewTest, AViewKeepsTheFullFrameRateWhileItMovesInOrOut) {
    Show(R"(<Image name="View" sprite="Coin"><State name="MoveIn" length="0.5" opacity="0:0.2; 0.5:1"/>
              <State name="MoveOut" length="0.5" opacity="0:1; 0.5:0"/></Image>)");
    ViewBase& view = NodeNamed("View").Add<ViewBase>();
    const Engine::FrameLoop& loop = m_Loop;
    Frames(1);
    const Task<> opening = view.Open();
    Frames(3);
    EXPECT_FALSE(loop.keepsFullRate()) << "hidden, waiting for its pictures";
    m_Pictures.arrived = true;
    Frames(2);
    EXPECT_TRUE(loop.keepsFullRate());
    for (int frame = 0; !opening.isDone(); ++frame) {
        ASSERT_LT(frame, 60);
        ASSERT_TRUE(loop.keepsFullRate());
        Frames(1);
    }
    EXPECT_FALSE(loop.keepsFullRate()) << "standing open";

    const Task<> closing = view.Close();
    Frames(2);
    EXPECT_TRUE(loop.keepsFullRate());
    Frames(60);
    EXPECT_TRUE(closing.isDone());
    EXPECT_FALSE(loop.keepsFullRate());
}

// A screen may fill its view after asking for it, as the store does with the customers who come in as it opens.
TEST_F(ViewTest, WhatComesBelowAWaitingViewIsAskedForAndWaitedForToo) {
    Show(R"(<Image name="View" sprite="Coin"><Image name="Later" sprite="Key" active="false"/></Image>)");
    ViewBase& view = NodeNamed("View").Add<ViewBase>();
    Frames(1);
    const Task<> opening = view.Open();
    Frames(1);
    EXPECT_THAT(m_Pictures.asked, testing::Not(testing::Contains("Key")));

    NodeNamed("View/Later").SetActive(true);
    Frames(1);
    EXPECT_THAT(m_Pictures.asked, testing::Contains("Key"));
    EXPECT_THAT(m_Pictures.checked, testing::Contains("Key"));
    EXPECT_FALSE(opening.isDone());
}

} // namespace
} // namespace Corvane
