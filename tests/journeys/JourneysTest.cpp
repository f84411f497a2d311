#include "engine/Core/Format.h"
#include "framework/Common/IMenuStateChanger.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Data/ConstantParams.h"
#include "game/Data/ITutorialManager.h"
#include "game/Data/MasterTable.h"
#include "game/Data/TutorialType.h"
#include "game/Player/IDailyManager.h"
#include "game/Save/IConfirmRepository.h"
#include "game/Save/IStoryRepository.h"
#include "game/Screens/Common/IErrorModalRepository.h"
#include "game/Screens/Common/IMigrationMessage.h"
#include "game/Screens/Common/IShopErrorRepository.h"
#include "game/Services/ILocalizeController.h"
#include "platform/Local/LocalFileSystem.h"
#include "tests/game/Screens/Account/TwoDevices.h"
#include "tests/support/BoardTest.h"

#include <regex>
#include <set>

namespace Orlep {
namespace {

using namespace TitleSteps;
using testing::Contains;

/// Runs the scripts of this folder, as `orlep-drive --fps 10 tests/journeys/NAME.drive` does.
class Journeys : public Puzzle::BoardTest {
protected:
    Journeys() { options().fps = QuickFps; }

    void Follow(std::string_view name) { Do(Script(name)); }

    static std::string Script(std::string_view name) {
        Platform::LocalFileSystem files(Platform::LocalFileSystem::Flush::Never);
        return files.Read(Engine::Format("tests/journeys/{0}.drive", name));
    }
};

/// The views that taught something, each with the number of the stage at which it came.
std::vector<std::pair<int, std::string>> LessonsIn(const std::vector<std::string>& log) {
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
        // The views are named in debug lines, which a journey this long writes more of than the log keeps.
        m_Lessons.next = log().echo();
        log().EchoTo(m_Lessons);
    }

    const std::vector<std::string>& lessonLines() const { return m_Lessons.lines; }

private:
    /// Keeps every line that tells of a lesson or a stage, and passes all on.
    struct LessonLog final : Engine::ILog {
        void Write(Engine::LogLevel level, std::string_view text) override {
            if (text.find("Open view : ") != std::string_view::npos ||
                text.find("level_name=stage_") != std::string_view::npos)
                lines.emplace_back(text);
            if (next) next->Write(level, text);
        }
        bool debugEnabled() const override { return true; }

        Engine::ILog* next = nullptr;
        std::vector<std::string> lines;
    } m_Lessons;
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
    EXPECT_THAT(LessonsIn(lessonLines()), testing::ElementsAreArray(std::vector<std::pair<int, std::string>>{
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
    const std::string script = Script("bad-day");
    const std::size_t dayLater = script.find("# A day later");
    ASSERT_NE(dayLater, std::string::npos);
    Do(script.substr(0, dayLater));

    // The customers take the day's goods, and the videos that restock the shelves are used up.
    IDailyManager& day = Get<IDailyManager>();
    day.AddCollectedCoin(day.dailyCoinLimit());
    while (day.dailyAdStock() > 0) day.SubDailyAdStock();
    ASSERT_EQ(day.GetRemainingCoin(), 0);

    Do(script.substr(dayLater));
    EXPECT_EQ(Get<IDailyManager>().GetRemainingCoin(), Get<IDailyManager>().dailyCoinLimit());
    EXPECT_EQ(Get<IDailyManager>().dailyAdStock(), ConstantParams::s_AD_STOCK_COUNT);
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

/// A monkey let loose in the store at the stage given, each a game of its own, so that the three run side by side.
class AMonkeyInTheStore : public Journeys, public testing::WithParamInterface<int> {};

TEST_P(AMonkeyInTheStore, BreaksNothing) {
    options().fps = DriveOptions().fps;
    EnterStore({.stageNum = GetParam(), .coins = 3000, .storyPoints = 200});
    Monkey(200);
}

INSTANTIATE_TEST_SUITE_P(EarlyMiddleAndLate, AMonkeyInTheStore, testing::Values(3, 420, 1001));

// Part of its inputs go through the bot, or a new player would never leave the first stages.
TEST_F(Journeys, AMonkeyFromANewStoreReachesTheLaterStages) {
    options().fps = DriveOptions().fps;
    EnterStore({.stageNum = 1});
    const std::string summary = Monkey(1000);
    EXPECT_GT(TitleSteps::SavedGame(*this).playerData.stageNum, 5) << summary;
}

std::string Page(MenuIndex page) {
    return Engine::Format("page {0}", page);
}

std::string Dialog(ModalIndex dialog) {
    return Engine::Format("dialog {0}", dialog);
}

/// A page or dialog that a scene registers but that its journey leaves shut, and why.
struct Unopened {
    std::string scene;
    std::string screen;
    std::string_view reason;
};

const std::vector<Unopened>& UnopenedScreens() {
    static const std::vector<Unopened> unopened = {
        {"Title", Dialog(ModalIndex::Confirm),
         "Nothing in the title asks for it, and it shows only what its caller sets"},
        {"Game", Page(MenuIndex::Game), "A bare page that nothing opens: making it sets up the banner"},
        {"PuzzleEditor", Dialog(ModalIndex::TutorialModalBase),
         "The editor's lessons are never due, so no test play brings one; the game scene opens every lesson"},
    };
    return unopened;
}

/// The pages and dialogs that a scene registers, less those that its journey leaves shut.
std::set<std::string> RegisteredIn(const std::string& scene) {
    TestGame game;
    game.options().scene = scene;
    game.Frames();
    std::set<std::string> screens;
    for (const Corvane::IMenu* page : game.scope().GetAll<Corvane::IMenu>()) {
        screens.insert(Page(static_cast<MenuIndex>(page->selfIndex().value)));
    }
    for (const Corvane::IModal* dialog : game.scope().GetAll<Corvane::IModal>()) {
        screens.insert(Dialog(static_cast<ModalIndex>(dialog->selfIndex().value)));
    }
    for (const Unopened& unopened : UnopenedScreens()) {
        if (unopened.scene == scene) screens.erase(unopened.screen);
    }
    return screens;
}

/// Opens a dialog over the page, checks its texts, and closes it through the dialog's own button.
void OpenAndClose(Driver& game, ModalIndex dialog, std::string_view closeButton) {
    const Corvane::ScreenIndex page = game.Get<Corvane::IMenuStateChanger>().activeIndex();
    game.Do(Engine::Format("open {0}\n audit\n tap {1}", dialog, closeButton));
    game.WaitFor(static_cast<MenuIndex>(page.value));
}

/// The confirmation that a stage could not be loaded, which says where each scene goes on.
void OpenTheLoadError(Driver& game) {
    static const std::map<std::string, std::string> Reasons = {{"Game", "STR_PUZZLE_LOAD_ERROR_DESC"},
                                                               {"PuzzleEditor", "STR_PUZZLE_LOAD_ERROR_DESC_EDITOR"},
                                                               {"PuzzleTest", "STR_PUZZLE_LOAD_ERROR_DESC_TEST"}};
    ILocalizeController& texts = game.Get<ILocalizeController>();
    game.Get<IConfirmRepository>().Set(texts.GetEntry("UI", "STR_PUZZLE_LOAD_ERROR"),
                                       texts.GetEntry("UI", Reasons.at(game.options().scene)));
    OpenAndClose(game, ModalIndex::Confirm, "ConfirmModalView/YesButton");
}

/// The dialogs of the game that show what their caller has chosen, each with every text that the game gives it. The
/// script opens those that the game reaches by taps and faults.
void OpenTheGamesMessages(Driver& game) {
    game.Do("store 30");
    ILocalizeController& texts = game.Get<ILocalizeController>();
    const auto ui = [&texts](std::string_view key) { return texts.GetEntry("UI", key); };

    OpenTheLoadError(game);
    game.Get<IConfirmRepository>().Set(ui("STR_REWARD_LOADING_TITLE"), ui("STR_REWARD_LOADING_DESC"));
    OpenAndClose(game, ModalIndex::Confirm, "ConfirmModalView/YesButton");

    IShopErrorRepository& shopError = game.Get<IShopErrorRepository>();
    shopError.SetCancelMessage();
    OpenAndClose(game, ModalIndex::ShopError, "CloseButton");
    shopError.SetMessage(ui("STR_STORE_ERROR_TITLE"), ui("STR_STORE_ERROR_DESC"));
    OpenAndClose(game, ModalIndex::ShopError, "CloseButton");

    game.Get<IErrorModalRepository>().Set({"STR_OFFLINE_DESC"});
    OpenAndClose(game, ModalIndex::Error, "YesButton");

    // The back end's verdicts on the action log. Asked for by no dialog, the notice leads nowhere when it closes.
    for (const std::string verdict : {"CHEAT", "TIME", "DOUBLE"}) {
        game.Get<IMigrationMessageRepository>().SetText(ui("STR_LOG_ERROR_" + verdict + "_TITLE"),
                                                        ui("STR_LOG_ERROR_" + verdict + "_DESC"),
                                                        ModalIndex::MigrationMessage);
        OpenAndClose(game, ModalIndex::MigrationMessage, "OKButton");
    }

    // The end of each chapter, and the start of the next.
    IStoryRepository& story = game.Get<IStoryRepository>();
    std::map<int, int> lastEpisodes;
    for (const EpisodeMasterData& episode : game.Get<MasterTable<EpisodeMasterData>>()) {
        int& last = lastEpisodes[episode.chapter];
        last = std::max(last, episode.id);
    }
    for (const auto& [chapter, episode] : lastEpisodes) {
        story.SetLoadId(episode, chapter);
        game.Do("open 56\n audit\n tap ClearButton\n wait StartButton\n frames 20\n audit\n tap StartButton");
        game.WaitFor(MenuIndex::CandyStore);
    }

    // Every lesson that begins with a dialog, as its stage brings it.
    ITutorialManager& tutorials = game.Get<ITutorialManager>();
    const std::vector<TutorialType> completed = tutorials.completedTutorialTypeList();
    auto& modals = game.Get<Corvane::IModalStateChanger>();
    const auto closeLesson = [&] {
        game.Do("frames 30\n audit");
        modals.Pop();
        game.WaitFor(MenuIndex::CandyStore);
    };
    for (const TutorialMasterData& lesson : game.Get<MasterTable<TutorialMasterData>>()) {
        tutorials.Load({});
        if (tutorials.CheckTutorial(lesson.stageNum, lesson.inPuzzle) != TutorialType::Empty && modals.isReserved())
            closeLesson();
    }
    tutorials.OpenCoinTutorial();
    closeLesson();
    tutorials.OpenLiberationChallenge();
    closeLesson();
    tutorials.Load(completed);
}

/// A scene, the script that opens its pages and dialogs, and what opens those that no script can.
struct SceneDialogs {
    const char* scene;
    const char* script;
    void (*openTheRest)(Driver&) = nullptr;
};

void PrintTo(const SceneDialogs& dialogs, std::ostream* out) {
    *out << dialogs.script;
}

class DialogsIn : public Journeys, public testing::WithParamInterface<std::tuple<SceneDialogs, const char*>> {
protected:
    DialogsIn() {
        options().scene = std::get<0>(GetParam()).scene;
        options().language = std::get<1>(GetParam());
    }
};

TEST_P(DialogsIn, EachOpensWithItsTextsInTheirBoxes) {
    const std::string scene = options().scene;
    Follow(std::get<0>(GetParam()).script);
    if (const auto openTheRest = std::get<0>(GetParam()).openTheRest) openTheRest(*this);
    std::set<std::string> opened;
    if (const auto found = audited().find(scene); found != audited().end()) {
        for (const MenuIndex page : found->second.pages) opened.insert(Page(page));
        for (const ModalIndex dialog : found->second.dialogs) opened.insert(Dialog(dialog));
    }
    std::vector<std::string> shut;
    std::ranges::set_difference(RegisteredIn(scene), opened, std::back_inserter(shut));
    EXPECT_THAT(shut, testing::IsEmpty()) << "Open them in the script, or list them with the reason";
}

INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, DialogsIn,
    testing::Combine(testing::Values(SceneDialogs{"Title", "dialogs-title"},
                                     SceneDialogs{"Game", "dialogs-game", OpenTheGamesMessages},
                                     SceneDialogs{"PuzzleEditor", "dialogs-editor", OpenTheLoadError},
                                     SceneDialogs{"PuzzleTest", "dialogs-test-play", OpenTheLoadError}),
                     testing::Values("en", "ja", "ko", "zh-CN", "zh-TW")),
    [](const auto& info) {
        std::string name = Engine::Format("{0}_{1}", std::get<0>(info.param).scene, std::get<1>(info.param));
        std::erase(name, '-');
        return name;
    });

} // namespace
} // namespace Orlep
