/*
 * Plays three stages in the store on one device, hands the account over to a second one on the
 * same back end, and compares the two saves. The fixture itself is the old device, and the second
 * game is made only once the stages are played.
 */
#include "tests/game/Screens/Account/TwoDevices.h"
#include "tests/game/Screens/Puzzle/Dialogs/StageDialogsTest.h"

namespace Orlep {
namespace {

using namespace TitleSteps;

/// The other handover tests write their progress down. Here it is earned, so the game's own log has to carry it.
class PlayedHandoverTest : public StageDialogsTest {
protected:
    /// Yields whether a review was asked for afterwards.
    bool ClearStage() {
        player().streakNum = 0; // Its items could cover the one move.
        StartStage();
        PlayUntil(ModalIndex::PuzzleClear);
        Tap("PuzzleClearView/MaskButton");
        WaitUntil([this] { return state().menu == MenuIndex::CandyStore; }, "the store");
        PassSeconds(6);
        // Read before the loop below, which closes the very dialog that this looks for.
        const bool isAsked = CanTouch("PostponeButton");
        for (const char* refusal : {"PostponeButton", "ShopReturnView/CloseButton"}) {
            if (CanTouch(refusal)) Tap(refusal);
            PassSeconds(2);
        }
        return isAsked;
    }
};

TEST_F(PlayedHandoverTest, ThreeStagesRoundTheReviewRequestReachTheNewDevice) {
    Overlay("master/StageSummary.json", R"([
        {"m_StageNum": 29, "m_StageId": 1, "m_Level": "Normal"}, {"m_StageNum": 30, "m_StageId": 1, "m_Level": "Normal"},
        {"m_StageNum": 31, "m_StageId": 1, "m_Level": "Normal"}, {"m_StageNum": 32, "m_StageId": 1, "m_Level": "Normal"}])");
    SetTargetCount(3);
    EnterStore({.stageNum = 29});
    // Only the clear of stage 30 may bring up the request; 29 and 31 show that it comes neither
    // early nor again.
    for (const int stage : {29, 30, 31}) EXPECT_EQ(ClearStage(), stage == 30) << stage;
    Do("tap SettingButton\n tap TitleButton");
    WaitFor(MenuIndex::Title);
    // A copy taken before the handover, because the old device gives the account up afterwards.
    const SaveData played = TitleSteps::SavedGame(*this);

    TestGame other;
    other.JoinBackendOf(*this);
    ReachTitle(other);
    TwoDevices::Enter(other, TwoDevices::IssueCode(*this));
    other.Tap("ImportButton");
    TwoDevices::CloseMessage(other);
    ReachTitle(other);

    const SaveData moved = TitleSteps::SavedGame(other);
    EXPECT_EQ(moved.serverData->playerId, played.serverData->playerId);
    // Clearing 29, 30 and 31 leads on to 32, which is why the table above has a fourth stage.
    EXPECT_EQ(moved.playerData.stageNum, 32);
    EXPECT_EQ(moved.playerData.totalCoin(), played.playerData.totalCoin());
    EXPECT_EQ(moved.playerData.storyPoint, played.playerData.storyPoint);
    EXPECT_EQ(moved.playerData.streakNum, played.playerData.streakNum);
}

} // namespace
} // namespace Orlep
