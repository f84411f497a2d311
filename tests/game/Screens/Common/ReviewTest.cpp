/*
 * Checks when the request for a review appears and which answers end it. IsAskedAfter() reports a
 * cleared stage, gives the dialog a second to open and answers it, so that the next call starts
 * from the title again. What one answer changes carries over to the later calls of a test, which
 * makes their order matter.
 */
#include "game/Screens/Common/Review/Review.h"

#include "engine/Core/Format.h"
#include "tests/support/TitleSteps.h"

namespace Orlep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ReviewTest : public GameTest {
protected:
    /// Whether clearing that stage brings the request, which is then answered so.
    bool IsAskedAfter(int stageNum, std::string_view answer = "back") {
        Get<Review>().CheckAndView(stageNum);
        PassSeconds(1);
        if (state().modals.empty()) return false;
        Do(answer);
        WaitFor(MenuIndex::Title);
        return true;
    }
};

TEST_F(ReviewTest, EveryThirtiethStageAsksUntilThePlayerGoesToTheStore) {
    TitleSteps::ReachTitle(*this);
    EXPECT_FALSE(IsAskedAfter(29));
    EXPECT_TRUE(IsAskedAfter(30, "tap PostponeButton"));
    EXPECT_FALSE(IsAskedAfter(31));
    EXPECT_TRUE(IsAskedAfter(60, "back"));
    EXPECT_THAT(device().openedUrls, IsEmpty());

    EXPECT_TRUE(IsAskedAfter(90, "tap ReviewView/StartButton"));
    EXPECT_THAT(device().openedUrls, ElementsAre(HasSubstr("apps/orlep")));
    EXPECT_FALSE(IsAskedAfter(120));
}

TEST_F(ReviewTest, TheEndingAsksOnceEvenAfterARefusal) {
    TitleSteps::ReachTitle(*this);
    // Unlike postponing or the back key, a rejection also silences the next multiple of 30.
    EXPECT_TRUE(IsAskedAfter(30, "tap RejectButton"));
    EXPECT_FALSE(IsAskedAfter(60));
    EXPECT_THAT(device().openedUrls, IsEmpty());

    // The ending shows its request at the next start, not at once.
    Get<Review>().SetEnding();
    Restart();
    WaitFor(ModalIndex::ReviewModal);
    EXPECT_THAT(TextOf("RequestText"), HasSubstr("the end of her story"));
    Kill();
    WaitFor(MenuIndex::Title);
}

TEST(ReviewIntervalTest, AnyRemoteValueIsSafe) {
    // 14 divides by -1 and by -7 but not by 4; 0 must be caught before the remainder is taken,
    // since that would be undefined.
    for (const auto& [interval, isDue] : {std::pair{0, false}, {-1, true}, {-7, true}, {4, false}}) {
        TestGame game;
        game.Overlay("config/remote.json", Engine::Format(R"({{"REVIEW_PUZZLE_COUNT": {0}}})", interval));
        game.WaitFor(MenuIndex::Splash);
        EXPECT_EQ(game.Get<Review>().Check(14), isDue) << interval;
    }
}

} // namespace
} // namespace Orlep
