/*
 * Plays the toy machine with a given number of story points and follows a turn from the button to
 * the card of the toy. Draw() makes one whole turn and ends at the machine again, so calls can be
 * chained; it needs the machine open and points for the turn. The tests read the price from the
 * points left over, and the toy from the selection in the collection manager.
 */
#include "engine/Scene/Emitter.h"
#include "game/Services/IAdManager.h"
#include "tests/game/Screens/Story/StoryTest.h"

namespace Orlep {
namespace {

using testing::ElementsAre;

class GachaTest : public StoryTest {
protected:
    void OpenMachine(int points) {
        EnterStore({.storyPoints = points});
        Do("tap TaskButton\n tap Task1/SPButton");
        WaitFor(ModalIndex::Gacha);
    }

    /// The toy that came out.
    int Draw() {
        // The back key is pressed 60 frames into the turn and must not close the machine.
        Do("tap GachaButton\n frames 60\n back");
        EXPECT_THAT(state().modals, ElementsAre(ModalIndex::Gacha)) << "the turn is short, or can be left";
        WaitFor(ModalIndex::CollectionDetail);
        Back();
        WaitFor(ModalIndex::Gacha);
        return Get<ICollectionManager>().selectId();
    }
};

TEST_F(GachaTest, EmptyingABoxGivesEveryToyOnceAndTheLastOneLast) {
    OpenMachine(65);
    // Braces evaluate the draws from left to right. The set sorts them and drops duplicates, so
    // four matches mean four different toys.
    const std::set firstFour{Draw(), Draw(), Draw(), Draw()};
    EXPECT_THAT(firstFour, ElementsAre(101, 102, 103, 104));
    EXPECT_FALSE(IsShown("SoldOut"));
    EXPECT_EQ(Draw(), 105);

    // Five turns at 10 points: 65 - 50 = 15.
    EXPECT_EQ(storyPoints(), 15);
    EXPECT_EQ(TextOf("OwnedCount"), "5 / 5");
    EXPECT_TRUE(IsShown("SoldOut"));
    EXPECT_FALSE(CanTouch("GachaButton") || CanTouch("TapButton"));
    EXPECT_EQ(TextOf("AnnouncementText"), "You have every toy in box 1!");
}

// The cracker over a new toy pops when the capsule has turned and the card has opened, long after the tap: its
// confetti falls at the full frame rate.
TEST_F(GachaTest, TheCrackerOverANewToyPopsAtTheFullRate) {
    OpenMachine(20);
    Do("tap GachaButton");
    const auto popping = [this] {
        if (!IsShown("Cracker")) return false;
        const std::vector<Engine::Node*> poppers = NodeNamed("Cracker").children();
        return std::ranges::any_of(poppers,
                                   [](Engine::Node* popper) { return popper->Get<Engine::Emitter>()->isAlive(); });
    };
    WaitUntil(popping, "the cracker");
    EXPECT_EQ(FramesAtRestWhile(popping), 0);
    // The full rate must be given up soon after the last confetti.
    Frames(2);
    EXPECT_FALSE(world().loop().keepsFullRate());
}

TEST_F(GachaTest, AnEmptiedBoxAndAnEpisodeBringAnAdvertisementCloserByTheirRemoteCounts) {
    // Equal bounds fix the interval at 71. The box and the episode add 40 + 30 = 70, one short, so
    // the advertisement waits for one more step.
    Overlay("config/remote.json",
            R"({"AD_INTERSTITIAL_INTERVAL_COUNT_MIN": 71, "AD_INTERSTITIAL_INTERVAL_COUNT_MAX": 71,
                                      "AD_INTERSTITIAL_GACHACOMP_COUNT": 40, "AD_INTERSTITIAL_STORY_COUNT": 30})");
    OpenMachine(100);
    Get<IAdManager>().InitAd();
    for (int toy = 0; toy < 5; ++toy) Draw();
    Do("back\n tap TaskButton\n tap Task0/SPButton");
    SkipEpisode();
    Do("frames 180");
    EXPECT_FALSE(IsShown("InterstitialView"));
    Do("tap TaskButton\n tap TaskListView/CloseButton\n wait AdCloseButton");
}

TEST_F(GachaTest, AQuitInMidTurnCostsNothingAndTooFewPointsStopTheMachine) {
    // The restart must give back the turn: from 19 points a single one leaves 9, so a charge for
    // the broken turn would leave too few for Draw().
    OpenMachine(19);
    Do("tap TapButton\n frames 30\n restart\n tap TaskButton\n tap Task1/SPButton\n wait GachaButton");
    EXPECT_EQ(TextOf("OwnedCount"), "0 / 5");
    Draw();
    EXPECT_EQ(storyPoints(), 9);
    EXPECT_FALSE(CanTouch("GachaButton") || CanTouch("TapButton"));
}

} // namespace
} // namespace Orlep
