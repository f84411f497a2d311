#include "engine/Core/Format.h"
#include "platform/Local/LocalFileSystem.h"
#include "tests/game/Screens/Account/TwoDevices.h"
#include "tests/support/BoardTest.h"

namespace Orlep {
namespace {

using namespace TitleSteps;
using testing::Contains;

/// Runs the scripts of this folder, as `orlep-drive --fps 10 tests/journeys/NAME.drive` does.
class Journeys : public Puzzle::BoardTest {
protected:
    Journeys() { options().fps = QuickFps; }

    void Follow(std::string_view name) {
        Platform::LocalFileSystem files(Platform::LocalFileSystem::Flush::Never);
        Do(files.Read(Engine::Format("tests/journeys/{0}.drive", name)));
    }
};

TEST_F(Journeys, ANewPlayer) {
    constexpr int FirstToy = 101;
    Follow("new-player");
    const SaveData save = SavedGame();
    EXPECT_GT(save.taskProgressData.currentChapter, 1);
    EXPECT_THAT(save.collectionStateData.ownedIds, Contains(FirstToy));
    EXPECT_THAT(save.completedTutorialTypeList, Contains(TutorialType::Post));
    EXPECT_EQ(save.playerData.bonusNum, 2);
    EXPECT_GT(save.playerData.paidCoin, 0);
}

TEST_F(Journeys, ABadDay) {
    Follow("bad-day");
}

TEST_F(Journeys, ADayOffline) {
    Follow("day-offline");
}

TEST_F(Journeys, AKillInMidStage) {
    Do("store 30\n tap PuzzleButton\n tap PlayButton");
    WaitForPage(MenuIndex::Puzzle);
    WaitForTurnEnd();
    // The board is saved at every turn, but the player only on the way into the background or out of the game.
    Do("background\n foreground");
    for (int move = 0; move < 2; ++move) {
        PlayHint(puzzle().hintDataList().at(0));
        WaitForTurnEnd();
    }
    const auto progress = [this] { return std::tuple(TextOf("TurnCount"), puzzle().stageTargetList, state().hearts); };
    const auto before = progress();

    options().scene = "Title";
    Kill();
    WalkIntoGame(*this);
    WaitForPage(MenuIndex::Puzzle);
    WaitForTurnEnd();
    EXPECT_EQ(progress(), before);
    Do("play\n dismiss");
}

TEST_F(Journeys, AHandoverAndADeletion) {
    WalkIntoGame(*this);
    Do("advance 3\n tap SettingButton\n tap TitleButton");
    const MigrationCodeData code = TwoDevices::IssueCode(*this);
    const int coins = SavedGame().playerData.totalCoin();

    TestGame other;
    other.options().fps = QuickFps;
    other.JoinBackendOf(*this);
    TwoDevices::Enter(other, code);
    other.Tap("ImportButton");
    TwoDevices::CloseMessage(other);
    WalkIntoGame(other);
    other.Do("dismiss\n expect stage 3\n compare");
    EXPECT_EQ(other.state().coins, coins);

    PassSeconds(TwoDevices::KeepAliveSeconds);
    TwoDevices::CloseMessage(*this);
    Do("wait StartButton\n expect stage 1");

    other.Do(R"(tap SettingButton
                tap DeleteAccountButton
                tap DeleteAccount01View/YesButton
                tap DeleteAccount02View/YesButton
                press DeleteButton
                frames 55
                release
                wait OKButton
                tap OKButton
                wait StartButton
                expect stage 1)");
    EXPECT_NE(Identity(other).playerId, code.userId);
}

TEST_F(Journeys, AMonkeyBreaksNothingEarlyOrLateInTheGame) {
    options().fps = DriveOptions().fps;
    for (const int stage : {3, 420, 1001}) {
        SCOPED_TRACE(stage);
        EnterStore({.stageNum = stage, .coins = 3000, .storyPoints = 200});
        Monkey(200);
    }
}

class DialogsIn : public Journeys, public testing::WithParamInterface<const char*> {
protected:
    DialogsIn() { options().language = GetParam(); }
};

TEST_P(DialogsIn, TheTitle) {
    Follow("dialogs-title");
}

TEST_P(DialogsIn, TheGame) {
    Follow("dialogs-game");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, DialogsIn, testing::Values("en", "ja", "ko", "zh-CN", "zh-TW"));

} // namespace
} // namespace Orlep
