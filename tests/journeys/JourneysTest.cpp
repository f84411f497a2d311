#include "engine/Core/Format.h"
#include "game/Data/TutorialType.h"
#include "platform/Local/LocalFileSystem.h"
#include "tests/game/Screens/Account/TwoDevices.h"
#include "tests/support/BoardTest.h"

#include <regex>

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

/// The views that taught something, each with the number of the stage at which it came.
std::vector<std::pair<int, std::string>> LessonsIn(const std::deque<std::string>& log) {
    static const std::regex Lesson("Open view : ((TutorialModal|PuzzleFirstGimmick).*)");
    static const std::regex Begun("Params: level_name=stage_([0-9]+)");
    static const std::regex Won("level_name=stage_([0-9]+), result=win");
    std::vector<std::pair<int, std::string>> lessons;
    int stage = 1;
    for (const std::string& line : log) {
        std::smatch match;
        if (std::regex_search(line, match, Won)) {
            stage = std::stoi(match[1]) + 1;
        } else if (std::regex_search(line, match, Begun)) {
            stage = std::stoi(match[1]);
        } else if (std::regex_match(line, match, Lesson)) {
            // A stage that is lost is taught again when it is played again.
            std::pair lesson(stage, match[1].str());
            if (std::ranges::find(lessons, lesson) == lessons.end()) lessons.push_back(std::move(lesson));
        }
    }
    return lessons;
}

class ANewPlayer : public Journeys, public testing::WithParamInterface<std::uint64_t> {
protected:
    ANewPlayer() {
        options().seed = GetParam();
        // The views are named in debug lines.
        if (!std::getenv("ORLEP_LOG")) log().EchoTo(m_Quiet);
    }

private:
    struct QuietDebugLog final : Engine::ILog {
        void Write(Engine::LogLevel /*level*/, std::string_view /*text*/) override {}
        bool debugEnabled() const override { return true; }
    } m_Quiet;
};

TEST_P(ANewPlayer, IsTaughtEachLessonAtItsStageAndOnlyThere) {
    constexpr int FirstToy = 101;
    Follow("new-player");
    const SaveData save = SavedGame();
    EXPECT_GT(save.taskProgressData.currentChapter, 1);
    EXPECT_THAT(save.collectionStateData.ownedIds, Contains(FirstToy));
    EXPECT_EQ(save.playerData.bonusNum, 2);
    EXPECT_GT(save.playerData.paidCoin, 0);

    const std::string Board = "TutorialModalAViewBase";
    const std::string Item = "TutorialModalBView";
    const std::string Obstacle = "PuzzleFirstGimmickView";
    EXPECT_THAT(LessonsIn(log().lines()), testing::ElementsAreArray(std::vector<std::pair<int, std::string>>{
                                              {1, Board},
                                              {2, Board},
                                              {3, Board},
                                              {4, Board},
                                              {5, Board},
                                              {6, Obstacle + "Cardboard"},
                                              {7, Item + "Hammer_Candy"},
                                              {7, Board},
                                              {8, Item + "SupportItem"},
                                              {9, Obstacle + "Leaf"},
                                              {11, Obstacle + "Cupboard"},
                                              {13, Item + "Arrow_Candy"},
                                              {13, Board},
                                              {15, Item + "Fireworks_Candy"},
                                              {15, Board},
                                              {17, Item + "Shuffle_Candy"},
                                              {17, Board},
                                              {19, Obstacle + "Post"},
                                              {20, Obstacle + "Coin"}, // The first bonus stage, after stage 19.
                                              {23, Obstacle + "Senbei"},
                                              {25, Item + "Streak"},
                                          }));
    using T = TutorialType;
    EXPECT_THAT(save.completedTutorialTypeList,
                testing::UnorderedElementsAre(T::Empty, T::StageTap, T::Rule, T::Task, T::Rocket, T::Bomb, T::Missile,
                                              T::Rainbow, T::Cardboard, T::Hammer_Candy, T::Hammer_Puzzle,
                                              T::SupportItem, T::Leaf, T::Cupboard, T::Arrow_Candy, T::Arrow_Puzzle,
                                              T::Fireworks_Candy, T::Fireworks_Puzzle, T::Shuffle_Candy,
                                              T::Shuffle_Puzzle, T::Post, T::Coin, T::Senbei, T::Streak));
}

INSTANTIATE_TEST_SUITE_P(ThreeSeeds, ANewPlayer, testing::Values(1, 2, 3));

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
