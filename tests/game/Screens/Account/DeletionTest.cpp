/*
 * Deletes an account by holding a button down and checks that either the whole old game or a new
 * one is left, on the device and in the back end. PressDelete leaves the finger down, so each test
 * sets the length of the hold by the time it lets pass. The first tests follow single paths:
 * offline, from the store, with a full disk and with a slow dialog. The sweep at the end repeats
 * the deletion with a mishap one moment later in each run.
 */
#include "backend/Sqlite.h"
#include "engine/Services/IApplication.h"
#include "engine/Services/IPreferences.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Screens/Common/ITitleCounter.h"
#include "tests/game/Screens/Account/Mishaps.h"
#include "tests/support/TitleSteps.h"
#include "tools/Drive/StoreProgress.h"

namespace Orlep {
namespace {

using namespace TitleSteps;
using testing::ElementsAre;

constexpr int Stage = 12;

// Ends with a press and no release: the hold begins here, and the caller decides how long it
// lasts.
void PressDelete(TestGame& game) {
    game.Do(R"(tap SettingButton
               tap DeleteAccountButton
               tap DeleteAccount01View/YesButton
               tap DeleteAccount02View/YesButton
               press DeleteButton)");
}

/// Yields the player's id.
std::string StartWithAccount(TestGame& game) {
    ReachTitle(game);
    PlayUpTo(game, Stage);
    return Identity(game).playerId;
}

struct DeletionTest : GameTest {
    bool BackEndHolds(const std::string& playerId) {
        const std::string folder = Get<Engine::IApplication>().persistentDataPath();
        const std::string file = options().backend.empty() ? folder + "/" + DefaultBackendFile : options().backend;
        // Looks into the database itself, past the game's own view of the account. A missing file
        // is an error, as an empty new database would look like a deleted account.
        return Backend::Database(file, Backend::Database::IfMissing::Fail)
            .Exists("SELECT 1 FROM accounts WHERE player_id = ?", playerId);
    }
};

TEST_F(DeletionTest, OnlyAnUnbrokenHoldOfFiveSecondsDeletesEvenOffline) {
    const std::string id = StartWithAccount(*this);
    Get<Engine::IPreferences>().SetInt("review_view", 1);
    SetOnline(false);
    PressDelete(*this);
    // Five seconds are 300 frames at 60 a second. The two holds make 584 together, but neither
    // reaches 300 alone, so time held before a release must not count. The back key in the first
    // hold must not close the dialog either.
    Do("frames 290\n back\n release\n frames 60\n press DeleteButton\n frames 294");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::Setting, ModalIndex::DeleteAccountInput));
    EXPECT_TRUE(HasPlayedUpTo(SavedGame(*this), Stage));

    // The second hold goes on from 294 to 302 frames, just past the limit.
    Do("frames 8\n release");
    WaitFor(MenuIndex::Splash);
    Do("tap SplashButton\n frames 30");
    EXPECT_EQ(state().menu, MenuIndex::Splash) << "a second splash cannot be skipped";
    WaitFor(ModalIndex::DeleteAccountRunning);
    Do("back\n frames 50");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::DeleteAccountRunning));
    Do("tap OKButton\n wait StartButton");
    EXPECT_FALSE(Get<Engine::IPreferences>().HasKey("review_view"));
    EXPECT_EQ(SavedGame(*this).playerData.stageNum, 1);
    EXPECT_TRUE(BackEndHolds(id)) << "offline, the back end cannot be told yet";

    // Nothing has been saved since, so a cold start tells of the deletion once more.
    RestartHealthy(*this);
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::DeleteAccountFinish));
    EXPECT_NE(Identity(*this).playerId, id);
    EXPECT_FALSE(BackEndHolds(id)) << "the first start online tells the back end";
    Tap("OKButton");
    WalkIntoGame(*this);
    Restart();
    WaitFor(MenuIndex::Title);
}

TEST_F(DeletionTest, TheOldGameIsNotSavedBackOnTheWayOutOfTheStore) {
    EnterStore({.stageNum = Stage});
    Get<ITitleCounter>().Increase();
    PressDelete(*this);
    // Going to the background saves the game, here while the deletion is under way, and stage 12
    // must not come back with it.
    Do("frames 305\n release\n background\n foreground");
    WaitFor(ModalIndex::DeleteAccountRunning);
    WaitFor(ModalIndex::DeleteAccountFinish);
    EXPECT_EQ(SavedGame(*this).playerData.stageNum, 1);
}

TEST_F(DeletionTest, AFullDiskKeepsTheAccountAndSaysSo) {
    EnterStore({.stageNum = Stage});
    const ServerData identity = Identity(*this);
    Get<Engine::IPreferences>().SetInt("review_view", 1);
    PressDelete(*this);
    // The disk fills up with the button already down, so the first save it refuses is the
    // deletion's own.
    Do("fault disk-full\n frames 305\n release");
    DismissSaveError(*this);
    WaitFor(MenuIndex::CandyStore);
    EXPECT_EQ(Identity(*this), identity);
    EXPECT_TRUE(Get<Engine::IPreferences>().HasKey("review_view"));

    faults().Clear();
    // The refused deletion must leave saving in order: progress made after it, stage 13, has to
    // reach the disk.
    Get<IPlayerDataController>().playerData().stageNum = Stage + 1;
    RestartHealthy(*this);
    EXPECT_EQ(SavedGame(*this).playerData.stageNum, Stage + 1);
    EXPECT_EQ(Identity(*this).playerId, identity.playerId);
}

TEST_F(DeletionTest, TheFinishFollowsARunningDialogWhoseOpeningOutlastsItsWait) {
    // The opening lasts 3 here, longer than the dialog waits before the finish is due, and the
    // finish must still come.
    Overlay("layouts/Account/DeleteAccount04View.xml",
            R"(<View> <State name="MoveIn" length="3"/> <State name="MoveOut"/> </View>)");
    ReachTitle(*this);
    Open(ModalIndex::DeleteAccountRunning);
    WaitFor(ModalIndex::DeleteAccountFinish);
}

/// The deletion starts from the title page, or from the store.
using DeletionSweepTest = testing::TestWithParam<std::tuple<const char*, Mishap>>;

TEST_P(DeletionSweepTest, LeavesTheWholeAccountOrANewGame) {
    const auto& [scene, mishap] = GetParam();
    bool hasStruck = true;
    // Each run is a fresh game struck one moment later than the last. The loop ends after the run
    // in which the deletion was over before its moment came.
    for (int moment = 0; hasStruck; ++moment) {
        TestGame game;
        // The frame rate differs from the other tests', so this one waits in seconds and not in
        // frames.
        game.options().fps = QuickFps;
        const std::string id = StartWithAccount(game);
        // The parameter is a plain C string, and == on two of those would compare pointers, not
        // text.
        if (scene == std::string_view("Game")) {
            WalkIntoGame(game);
            game.Dismiss();
        }
        // A new game must not resume the old account's stage, so isNew also asks that this file is
        // gone.
        game.WriteFile("PuzzleSaveData.dat", "a suspended stage");
        const int coinsBefore = game.Get<IPlayerDataController>().playerData().freeCoin;
        PressDelete(game);
        // Stops 0.4 seconds short of the five, so that the first moments fall before the hold is
        // complete.
        game.PassSeconds(4.6);
        hasStruck = mishap.Strike(game, moment, "SplashView", false);
        game.PassSeconds(1);

        RestartHealthy(game);
        const SaveData save = SavedGame(game);
        // The finger holds the button's place until the restart, so in the store a customer who walks under it once
        // the dialogs have closed pays, and the kept game may have a few coins more.
        SaveData played = save;
        // The copy gets the old amount for HasPlayedUpTo, while isKept holds the save's real coins
        // to at least that amount.
        played.playerData.freeCoin = coinsBefore;
        const bool isKept =
            save.serverData->playerId == id && save.playerData.freeCoin >= coinsBefore && HasPlayedUpTo(played, Stage);
        const bool isNew =
            save.serverData->playerId != id && save.playerData.stageNum == 1 && !game.HasFile("PuzzleSaveData.dat");
        // After a mishap either outcome will do, but a mixture of the two fails both. A run
        // without one must have deleted the account.
        EXPECT_TRUE(hasStruck ? isKept || isNew : isNew) << "at moment " << moment;
    }
}

INSTANTIATE_TEST_SUITE_P(Device, DeletionSweepTest,
                         testing::Combine(testing::Values("Title", "Game"), testing::ValuesIn(DeviceMishaps)),
                         [](const auto& info) {
                             // Joins scene and mishap with an underscore, since googletest allows
                             // only letters, digits and underscores in these names.
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace Orlep
