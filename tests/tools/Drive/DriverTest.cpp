#include "engine/Core/Format.h"
#include "engine/Core/FrameLoop.h"
#include "engine/Scene/World.h"
#include "engine/Services/IApplication.h"
#include "engine/Services/IFileSystem.h"
#include "engine/Services/IPreferences.h"
#include "engine/Services/ISceneLoader.h"
#include "engine/Services/IStringTables.h"
#include "framework/Common/IMenuStateChanger.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Screens/Common/IMigrationMessage.h"
#include "tests/support/GameTest.h"
#include "tools/Drive/DiskSyncs.h"

namespace Orlep {
namespace {

using namespace Engine;
using namespace testing;

struct DriverTest : GameTest {
    /// A touchable square in the middle of the screen, in front of the game and of earlier squares.
    Node& AddSquare(const std::string& name, float side) {
        Node& canvas = world().root().AddChild(name + "Canvas");
        canvas.MakeCanvas();
        canvas.SetSorting("FrontUI", 30'000);
        Node& square = canvas.AddChild(name);
        square.SetSize({side, side});
        square.Listen(square.Add<PointerEvents>().onClick(), [this, name] { seen.push_back(name); });
        return square;
    }

    void Fails(const char* script, const Matcher<std::string>& message) {
        EXPECT_THAT([&] { Do(script); }, ThrowsMessage<DriveError>(message)) << script;
    }

    /// What the game would do to save, and only when it is told of a quit.
    void CountQuits() {
        quitWatch = Get<IApplication>().onQuit().Subscribe(
            [&preferences = Get<IPreferences>()] { preferences.SetInt("Quits", preferences.GetInt("Quits") + 1); });
    }

    std::vector<std::string> seen;
    Subscription quitWatch;
};

TEST_F(DriverTest, TapsReachOnlyWhatAFingerCould) {
    AddSquare("Large", 600);
    AddSquare("Covered", 100);
    AddSquare("Front", 300);

    Do("tap Front \n tap Large \n tap 540 960 \n\n # a comment \n press Front \n move 540 100 \n release");

    EXPECT_THAT(seen, ElementsAre("Front", "Large", "Front"));
    Fails("tap Covered", AllOf(HasSubstr("tap Covered"), HasSubstr("\"Large\",\"Front\"")));
}

TEST_F(DriverTest, PointsCountFromTheTopAndKeysStayHeld) {
    Do("hold Shift \n press 100 200");
    EXPECT_EQ(world().input().PositionOf(0), (Vec2{100, 1720}));
    EXPECT_TRUE(world().input().IsHeld(Key::Shift));
    Do("let shift \n release");
    EXPECT_FALSE(world().input().IsHeld(Key::Shift));
}

TEST_F(DriverTest, AWrongCommandSaysWhatIsWrong) {
    Fails("jump", HasSubstr("no such command"));
    Fails("tap", HasSubstr("tap NAME or tap X Y"));
    Fails("frames -1", HasSubstr("\"-1\" is not a count"));
    Fails("drag 1 2 3 far", HasSubstr("\"far\" is not a number"));
    Fails("hold F13", HasSubstr("no key"));
    Fails("fault gremlins", HasSubstr("no such fault"));
    Fails("forge gremlins", HasSubstr("malformed or coins"));
    Fails("text Nobody", HasSubstr("Nobody"));
    Fails("shot /no/such/folder/a.png", HasSubstr("a.png"));
}

TEST_F(DriverTest, ExpectWritesALineFeedAsBackslashN) {
    Open(ModalIndex::Offline);
    Do(R"(expect OfflineView/Message This needs a network connection.\nPlease check yours and try again.)");
    Fails("expect OfflineView/Message This", HasSubstr("connection.\\nPlease"));
}

TEST_F(DriverTest, OnlyAQuitLetsTheGameSave) {
    const auto quitsAfter = [&](const char* script) {
        CountQuits();
        Do(script);
        return Get<IPreferences>().GetInt("Quits");
    };
    EXPECT_EQ(quitsAfter("restart"), 1);
    EXPECT_EQ(quitsAfter("kill"), 1);
    EXPECT_EQ(quitsAfter("fault file-kill 1 \n restart"), 1);
    Get<IApplication>().Quit();
    EXPECT_EQ(quitsAfter("frames 1"), 2);
    EXPECT_EQ(startCount(), 5);
}

TEST_F(DriverTest, ANewSaveInTheStoreHasNoStageInPlay) {
    Do("store 30\n tap PuzzleButton\n tap PlayButton\n frames 60\n store 12");
    EXPECT_EQ(state().menu, MenuIndex::CandyStore);
    EXPECT_EQ(state().stage, 12);
}

// The store is never quiet while a stage stands in play, and past the last stage none follows until the ending: the
// bot sees both at once, where a wait for the store or for the stage button would be in vain.
TEST_F(DriverTest, TheBotPlaysOutAStageInPlayAndSeesThatNoneFollowsTheLast) {
    Do("store 30\n tap PuzzleButton\n tap PlayButton\n tap PuzzleSettingButton");
    Fails("dismiss", HasSubstr("A stage stands in play"));
    Do("advance 31");
    EXPECT_EQ(state().menu, MenuIndex::CandyStore);
    EXPECT_EQ(state().stage, 31);

    Do("store 1001");
    Fails("advance 1002", HasSubstr("No stage follows stage 1000"));
    EXPECT_EQ(state().menu, MenuIndex::CandyStore);
}

// A game that put the player back into a stage once it had been cleared would have the bot win it over and over, and
// the monkey go on as if nothing were amiss: a stage that the bot has seen end may stand in play again only where a
// kill lost its end.
TEST_F(DriverTest, TheBotFailsWhereTheGamePutsAStageBackInPlayAfterItsClear) {
    // As the store does for a stage in play, once the store stands after a clear; only so often, for a game without
    // the check to come to an end.
    int returnsLeft = 0;
    bool hasCleared = false;
    options().afterFrame = [&] {
        auto* menus = scope().Find<Corvane::IMenuStateChanger>();
        auto* modals = scope().Find<Corvane::IModalStateChanger>();
        if (!menus || !modals) return;
        hasCleared = hasCleared || modals->activeIndex() == ModalIndex::PuzzleClear;
        if (hasCleared && returnsLeft > 0 && menus->activeIndex() == MenuIndex::CandyStore &&
            CanTouch("PuzzleButton")) {
            hasCleared = false;
            --returnsLeft;
            menus->ChangeIndex(MenuIndex::Puzzle);
        }
    };
    const auto back =
        HasSubstr("Stage 30 stands in play after the bot's clear of stage 30, and the game has not started "
                  "again since");
    Do("store 30");
    returnsLeft = 1;
    Fails("advance 31", back);

    Do("store 30");
    returnsLeft = 5;
    Fails("monkey 300", AllOf(HasSubstr("At monkey input"), back));
    log().TakeErrors();
}

// A kill that loses the end of the bot's stage leaves it in play, and the store resumes it: the bot plays it out again.
TEST_F(DriverTest, TheBotPlaysOutItsStageAgainWhereAKillLostItsEnd) {
    bool isArmed = false;
    options().afterFrame = [&] {
        auto* modals = scope().Find<Corvane::IModalStateChanger>();
        if (isArmed || !modals || modals->activeIndex() != ModalIndex::PuzzleFailed) return;
        // The kill strikes the next change of the player's files, on the way out of the lost stage.
        faults().Set(Platform::Fault::FileKill, 1);
        isArmed = true;
    };
    Do("store 30\n tap PuzzleButton\n tap PlayButton");
    WaitUntil([&] { return CanTouch("PuzzleSettingButton"); });
    // A stage of one move, which the bot loses.
    Get<Puzzle::PuzzleController>().GetPuzzleData().turnCount = 1;
    const int starts = startCount();
    Do("advance 31");
    EXPECT_TRUE(isArmed);
    EXPECT_EQ(startCount(), starts + 1);
    EXPECT_TRUE(HasLogged("Stage 30 stands in play after the bot's loss of stage 30: the store resumed it"));
    EXPECT_EQ(state().stage, 31);
}

// What a script needs to drive a real window from a headless copy of its game.
// The back end's copy, which a handover or a malformed record makes the save, holds the progress too.
TEST_F(DriverTest, ANewSaveInTheStoreIsTheBackEndsToo) {
    Do("store 30\n frames 600\n compare");
}

// A forged record is on the disk with the log, and goes to the back end with the next upload, as the game's own do.
TEST_F(DriverTest, AForgedRecordReachesTheBackEndWithTheLog) {
    Do("store 30\n forge coins\n forge malformed\n clock +660\n kill");
    WaitFor(ModalIndex::MigrationMessage);
    EXPECT_EQ(Get<IMigrationMessageRepository>().header(), "Data Problem");
    EXPECT_TRUE(HasLogged("The back end refused the log record"));
    EXPECT_EQ(state().coins, 5000) << "the back end's copy, without the forged coins";
}

TEST_F(DriverTest, WhereAndHintTellAMouseWhereToGo) {
    AddSquare("Front", 300);
    EXPECT_EQ(Do("where Front"), "540 960");
    Do("store 2\n tap PuzzleButton\n tap PlayButton");
    const std::string swap = Do("hint");
    EXPECT_THAT(Split(swap, ' '), SizeIs(4)) << swap;
    const int moves = Get<Puzzle::PuzzleController>().GetPuzzleData().turnCount;
    Do("drag " + swap + "\n hint");
    EXPECT_EQ(Get<Puzzle::PuzzleController>().GetPuzzleData().turnCount, moves - 1);
}

TEST_F(DriverTest, TheDeviceOutlastsARestartButTheLuckDoesNotRepeat) {
    options().language = "ja";
    const std::string id = Get<IDevice>().uniqueId();
    const Guid first = Get<Random>().NewGuid();
    const UtcTime start = clock().UtcNow();
    Get<IStringTables>().SelectLocale("ko");

    Do("offline \n clock +86400 \n restart");

    EXPECT_EQ(Get<IDevice>().uniqueId(), id);
    EXPECT_FALSE(Get<IDevice>().isInternetReachable());
    EXPECT_EQ(Get<IStringTables>().locale(), "ko");
    EXPECT_NEAR(TotalSeconds(clock().UtcNow() - start), 86'400, 2);
    EXPECT_NE(Get<Random>().NewGuid(), first);
}

TEST_F(DriverTest, InTheBackgroundOnlyTheClockRuns) {
    const Subscription watch =
        Get<IApplication>().onPause().Subscribe([&](bool paused) { seen.emplace_back(paused ? "away" : "back"); });
    const UtcTime start = clock().UtcNow();
    Do("background \n background \n frames 600 \n foreground");
    EXPECT_THAT(seen, ElementsAre("away", "back"));
    EXPECT_EQ(world().loop().frame(), 0);
    EXPECT_NEAR(TotalSeconds(clock().UtcNow() - start), 10, 0.01);
}

TEST_F(DriverTest, AFaultOnTheWritersThreadSparesTheChangesAskedForBeforeIt) {
    options().writes = DriveOptions::Writes::Behind;
    IFileSystem& files = Get<IFileSystem>();
    // Long enough on its way to the disk that the fault would come before it is made.
    files.Write(dataFolder() + "/Before", std::string(std::size_t{16} << 20, 'b'));
    Do("fault disk-full 1");
    files.Write(dataFolder() + "/After", "a");
    SettleFiles();
    const std::optional<FileError> failure = files.TakeFailure();
    ASSERT_TRUE(failure);
    EXPECT_THAT(failure->what(), HasSubstr("/After"));
    EXPECT_EQ(ReadFile("Before").size(), std::size_t{16} << 20);
}

// Written as a window writes them, no file waits for the disk on the game's thread: not the device's id at the new
// player's first start, nor the back end's file at the login, nor the clock at a restart. Flushed in the frames, they
// all do.
TEST_F(DriverTest, WritesAsAWindowDoesLeaveTheDiskWaitsToOtherThreads) {
    for (const auto writes : {DriveOptions::Writes::Flushed, DriveOptions::Writes::Behind}) {
        TestGame game;
        game.options().writes = writes;
        const int before = DiskSyncsOnThisThread();
        game.Do("tap StartButton \n restart \n frames 2");
        game.SettleFiles();
        EXPECT_THAT(game.FilesNamed(""), IsSupersetOf({"device-id", "virtual-clock", DefaultBackendFile}));
        if (writes == DriveOptions::Writes::Flushed)
            EXPECT_GE(DiskSyncsOnThisThread() - before, 8);
        else
            EXPECT_EQ(DiskSyncsOnThisThread() - before, 0);
    }
}

TEST_F(DriverTest, AUsedDataFolderKeepsItsTime) {
    const Platform::TemporaryFolder folder;
    const auto year = [&](const char* script) {
        TestGame game;
        game.options().dataDir = folder.path();
        game.Do(script);
        return game.clock().Now().calendar().year;
    };
    EXPECT_EQ(year("clock +31536000"), 2027);
    EXPECT_EQ(year("frames 1"), 2027);
}

TEST_F(DriverTest, ScenesAreSwappedAtTheFramesEndEvenWhileTheyStart) {
    const Handle<Node> square(&AddSquare("Square", 100));
    const Task<> loaded = Get<ISceneLoader>().Load("Game");
    EXPECT_EQ(sceneName(), "Title");
    Frames();
    EXPECT_TRUE(loaded.isDone());
    EXPECT_EQ(sceneName(), "Game");
    EXPECT_FALSE(square);

    for (int frames = 1; frames < 12; ++frames) {
        Get<ISceneLoader>().Load(frames % 2 == 0 ? "Game" : "Title").Forget();
        Frames(frames);
    }
}

TEST_F(DriverTest, AShotCountsAsTheFrameLastDrawn) {
    Do("frames 600");
    world().camera().SetBackground(Color::White());
    // The shot draws the change; the once-a-second check after it must compare with that, not with an older frame.
    // In the background nothing moves, so the check sees only what the shot drew.
    Do(Format("shot {0}/shot.png \n background \n frames 120", dataFolder()));
}

TEST_F(DriverTest, TheMonkeyStopsAtAnErrorOfTheGamesOwn) {
    Do("frames 1");
    log().Error("A piece fell off the board");
    // A spell of failing services among these inputs would take the errors that it causes, but not this one.
    Fails("monkey 200", HasSubstr("A piece fell off the board"));
    log().TakeErrors();
}

TEST(DriverStartTest, WhatStopsTheStartIsNamed) {
    const auto refuses = [](const char* thing, const std::function<void(TestGame&)>& spoil) {
        TestGame game;
        spoil(game);
        EXPECT_THAT([&] { game.Frames(); }, ThrowsMessage<std::exception>(HasSubstr(thing)));
    };
    refuses("Attic", [](TestGame& game) { game.options().scene = "Attic"; });
    refuses("settings.json", [](TestGame& game) { game.Overlay("config/settings.json", "{"); });
    refuses("sprites.json", [](TestGame& game) { game.Overlay("sprites.json", ""); });
}

TEST(DriverStartTest, OneSeedGivesTheSameStatesAndPicturesTwice) {
    const auto play = [] {
        TestGame game;
        game.options().seed = 7;
        const std::string states = game.Do(
            Format("frames 300 \n open {0} \n state \n shot {1}/shot.png", ModalIndex::Offline, game.dataFolder()));
        return std::pair(states, game.ReadFile("shot.png"));
    };
    EXPECT_TRUE(play() == play());
}

TEST_F(DriverTest, TimesEachFrameOnTheGameThreadAndByTheWallClock) {
    std::vector<FrameTime> frames;
    options().onFrameTimed = [&](const FrameTime& frame) { frames.push_back(frame); };
    Do("frames 10");
    ASSERT_GE(frames.size(), 10u);
    for (const FrameTime& frame : frames) {
        EXPECT_GT(frame.wall, 0);
        EXPECT_LE(frame.update, frame.cpu);
        // The thread's own time cannot pass faster than the clock on the wall, beyond the two clocks' rounding.
        EXPECT_GE(frame.wall, frame.cpu - 0.01);
    }
}

} // namespace
} // namespace Orlep
