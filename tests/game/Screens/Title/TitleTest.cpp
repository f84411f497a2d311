/*
 * Tests the way from the splash through the title into the game, and what the title does with
 * accounts, terms, advertisements and damaged saves. Most tests reach the title, walk into the
 * game, restart, and compare the modals met on the way with what the save, identity file and log
 * hold. Faults and the loss of the connection are switched on at a chosen step, so their place in
 * the script matters. The tests of a first-start kill and of an import build their own games, as
 * they need a fresh player or two devices.
 */
#include "engine/Core/Format.h"
#include "engine/Services/IPreferences.h"
#include "engine/Services/Mixer.h"
#include "framework/Common/Crypt.h"
#include "game/Save/ISaveDataAccessor.h"
#include "game/Screens/Common/ITitleCounter.h"
#include "game/Server/IServerController.h"
#include "game/Server/IdentityFile.h"
#include "platform/Headless/FaultyBackend.h"
#include "tests/game/Screens/Account/TwoDevices.h"
#include "tests/support/TitleSteps.h"

namespace Orlep {
namespace {

using namespace TitleSteps;
using Platform::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Refuses every login, as it would the ids of an account that is gone.
class LoginRefusingBackend final : public Engine::IBackend {
public:
    // Both references are only borrowed: the wrapped backend and the counter must outlive this
    // object.
    LoginRefusingBackend(Engine::IBackend& backend, int& logins) : m_Backend(backend), m_Logins(logins) {}

    // Answers at once, inside the call, and never reaches the wrapped backend. The other calls are
    // passed on, so that only the login differs from a working back end.
    void Login(Engine::BackendLoginRequest, Engine::BackendCallback<Engine::BackendLogin> done) override {
        ++m_Logins;
        done(Engine::BackendError{Engine::BackendErrorCode::NotAuthenticated});
    }
    void UpdateUserData(Engine::BackendData data, Engine::UserDataPermission permission,
                        Engine::BackendCallback<Engine::UserDataWritten> done) override {
        m_Backend.UpdateUserData(std::move(data), permission, std::move(done));
    }
    void GetTitleData(Engine::BackendCallback<Engine::BackendData> done) override {
        m_Backend.GetTitleData(std::move(done));
    }
    void ExecuteFunction(std::string name, std::optional<std::string> parameter,
                         Engine::BackendCallback<std::string> done) override {
        m_Backend.ExecuteFunction(std::move(name), std::move(parameter), std::move(done));
    }

private:
    Engine::IBackend& m_Backend;
    int& m_Logins;
};

class TitleTest : public GameTest {
protected:
    // Gives the modals met between the title and the game in their order, which lets a test tell
    // what was asked again and what was not.
    std::vector<ModalIndex> RestartAndWalk() {
        RestartHealthy(*this);
        return WalkIntoGame(*this);
    }

    auto CountInLog(std::string_view text) {
        // Counts lines, not occurrences: a line that holds the text twice counts once.
        return std::ranges::count_if(log().lines(), [&](const auto& line) { return line.find(text) != line.npos; });
    }
};

TEST_F(TitleTest, AFirstStartLeadsOnceThroughConsentAndTermsAndTheNextShowsTheHouseAd) {
    WaitFor(MenuIndex::Title);
    const std::string id = TextOf("UserIdText");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9]{9}"));
    Back();
    WaitFor(ModalIndex::Quit);
    Do("back\n wait StartButton");

    // The point is taken while the button can still be found, as the second tap goes to the same
    // place after the first has started the walk.
    const Engine::Vec2 start = PointOf(NodeNamed("StartButton"));
    Do("press StartButton\n release\n frames 8");
    // A second tap eight frames after the first must not start the walk again, which the single
    // "None -> Gdpr" in the log confirms.
    Tap(start);
    Tap("ConsentGeneralButton");
    WaitFor(ModalIndex::FirstService);
    Tap("ConfirmButton");
    WaitUntil([&] { return sceneName() == "Game"; });
    EXPECT_EQ(CountInLog("ChangeState: None -> Gdpr"), 1);
    EXPECT_TRUE(HasLogged("ChangeState: Gdpr -> Term"));
    EXPECT_EQ(Get<ITitleCounter>().count(), 1);

    // Consent and terms are remembered, so only the house ad is left. The next walk comes within
    // the same minute and shows none.
    EXPECT_THAT(RestartAndWalk(), ElementsAre(ModalIndex::SelfBanner));
    EXPECT_EQ(Identity(*this).playerId, id);
    EXPECT_THAT(RestartAndWalk(), IsEmpty()) << "one house ad a minute";
    JumpClock(std::chrono::minutes(1));
    EXPECT_THAT(RestartAndWalk(), ElementsAre(ModalIndex::SelfBanner));
}

TEST_F(TitleTest, TheTenthColdStartAfterTheFirstEpisodeShowsThePlayNote) {
    // The test goes through more than a dozen starts, so it runs at the quick frame rate.
    options().fps = QuickFps;
    // The first walk confirms the terms and leaves a save on disk, which is then edited to look
    // like a game with its first episode read.
    RestartAndWalk();
    RestartHealthy(*this);
    SaveData save = SavedGame(*this);
    save.taskProgressData = {.currentChapter = 1, .readedEpisode = 1};
    Get<ISaveDataAccessor>().Save(save);

    for (int start = 1; start <= 11; ++start)
        EXPECT_EQ(std::ranges::count(RestartAndWalk(), ModalIndex::PlayNote), start == 10) << "start " << start;
    // The walk past the note is told of, but not the step to it.
    EXPECT_EQ(CountInLog("-> PlayNote"), 0);
    EXPECT_EQ(CountInLog("ChangeState: PlayNote -> "), 1);
    EXPECT_EQ(CountInLog("ChangeState: Completed -> "), 0);
}

TEST_F(TitleTest, TheBackKeyCannotCutIntoTheWaitForAHouseAdThatNeverLoads) {
    WaitFor(MenuIndex::Title);
    Get<Engine::IPreferences>().SetInt("SelfBannerShowCount", 1);
    faults().Set(Fault::BannerLoad);
    // The back key falls 60 frames into the wait for the ad. Neither the quit dialog nor any other
    // may have opened 30 frames later.
    Do("tap StartButton\n tap ConsentGeneralButton\n frames 60\n back\n frames 30");
    EXPECT_THAT(state().modals, IsEmpty());

    WaitFor(ModalIndex::FirstService);
    // Once the wait is over and the terms are cancelled, the back key works again and asks about
    // quitting.
    Do("tap CancelButton\n wait StartButton\n back");
    WaitFor(ModalIndex::Quit);
}

TEST_F(TitleTest, TheSplashIsSkippedByATapOrTheBackKeyAndOtherwiseEndsByItself) {
    for (const std::string input : {"tap SplashButton", "back", "frames 1"}) {
        Restart();
        WaitFor(MenuIndex::Splash);
        Do(input + "\n frames 60");
        // The input "frames 1" does nothing, so it is the one case where the splash must still be
        // there after 60 frames.
        EXPECT_EQ(IsShown("SplashView"), input == "frames 1") << input;
        WaitFor(MenuIndex::Title);
    }
    EXPECT_EQ(CountInLog("Splash OnStartObserve Title"), 3);
}

TEST_F(TitleTest, EachButtonLeadsWhereItSays) {
    ReachTitle(*this);
    for (const auto& [button, dialog] : {std::pair{"SettingButton", ModalIndex::Setting},
                                         {"LanguageButton", ModalIndex::Language},
                                         {"StaffRollButton", ModalIndex::StaffRoll},
                                         {"MigrationButton", ModalIndex::MigrationTop}}) {
        Tap(button);
        WaitFor(dialog);
        Back();
    }
    // The connection is cut just before the last tap, so the button that led to MigrationTop above
    // now leads to Offline.
    Do("tap ContactButton\n tap RecommendButton\n offline\n tap MigrationButton");
    WaitFor(ModalIndex::Offline);
    // The two pages are compared in the order of the taps. The contact page is given the player's
    // id.
    EXPECT_THAT(device().openedUrls,
                ElementsAre(HasSubstr("entry.playerId=" + Identity(*this).playerId), HasSubstr("makers")));
}

TEST_F(TitleTest, TermsConfirmedAfterAFailedLoginAreAskedAgain) {
    SetOnline(false);
    ReachTitle(*this);
    EXPECT_FALSE(IsShown("UserIdRoot"));
    // The terms confirmed here belong to no account, so the next walk asks for them again.
    // Confirmed then with a login, they are not asked a third time.
    EXPECT_THAT(WalkIntoGame(*this), ElementsAre(ModalIndex::FirstService));
    EXPECT_THAT(RestartAndWalk(), Contains(ModalIndex::FirstService));
    EXPECT_THAT(RestartAndWalk(), testing::Not(Contains(ModalIndex::FirstService)));
}

TEST_F(TitleTest, TermsThatCannotBeSavedSaySoBeforeTheGameBegins) {
    ReachTitle(*this);
    // The disk fills up only after the consent, so that the save of the confirmed terms is the one
    // that fails. The game scene waits until the message is closed.
    Do("tap StartButton\n tap ConsentGeneralButton\n fault disk-full\n tap ConfirmButton\n frames 120");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::Confirm));
    DismissSaveError(*this);
    WaitUntil([&] { return sceneName() == "Game"; });
}

TEST_F(TitleTest, AGamePlayedOfflineSurvivesAFirstLoginThatFails) {
    ReachTitle(*this);
    PlayUpTo(*this, 9);
    // Emptying the server data turns this into the save of a player who has never logged in, while
    // the stages played remain.
    SaveData save = SavedGame(*this);
    *save.serverData = {};
    Get<ISaveDataAccessor>().Save(save);

    // The fault is set while the splash is up, so that it meets the login of this start.
    Do("restart\n wait SplashButton\n fault backend-fail 1\n tap SplashButton");
    WaitFor(MenuIndex::Title);
    EXPECT_TRUE(HasPlayedUpTo(SavedGame(*this), 9));
    // The failed login leaves the id empty and the stages untouched. The healthy start after it
    // fills in a nine-digit id and keeps the stages too.
    EXPECT_EQ(SavedGame(*this).serverData->playerId, "");

    RestartHealthy(*this);
    ReachTitle(*this);
    EXPECT_TRUE(HasPlayedUpTo(SavedGame(*this), 9));
    EXPECT_THAT(SavedGame(*this).serverData->playerId, testing::SizeIs(9));
}

TEST_F(TitleTest, AnAccountMadeAfterAnOfflineTitleIsSavedWithItsIdentity) {
    SetOnline(false);
    ReachTitle(*this);
    SetOnline(true);
    WalkIntoGame(*this);
    // The file is looked for first, because SavedGame can only read one that exists.
    WaitUntil([&] { return HasFile("SaveData.dat") && !SavedGame(*this).serverData->playerId.empty(); },
              "the new account saved");
    // A missing identity file gives an empty id, which cannot equal the saved one, so the
    // comparison fails in that case too.
    EXPECT_EQ(Get<IdentityFile>().Load().value_or(DeviceIdentity{}).playerId, SavedGame(*this).serverData->playerId);
}

TEST_F(TitleTest, ARefusedLoginOfANewPlayerIsNotTriedAgainAndLeavesNoId) {
    int logins = 0;
    // The replacement applies when the game builds its services, so it has to be set before the
    // title is reached. The counter is captured by reference and outlives the game's use of it
    // within this test.
    options().amendServices = [&logins](Engine::Container& root) {
        root.Unregister<Engine::IBackend>();
        root.AddFactory<LoginRefusingBackend, Engine::IBackend>([&logins](Engine::Container& scope) {
            return std::make_unique<LoginRefusingBackend>(scope.Get<Platform::FaultyBackend>(), logins);
        });
    };
    ReachTitle(*this);
    // One refusal is final for this start: a second attempt would raise the count to 2.
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(IsShown("UserIdRoot"));
    EXPECT_THAT(WalkIntoGame(*this), ElementsAre(ModalIndex::FirstService));
}

TEST_F(TitleTest, TheTitleTuneFollowsTheMusicSwitchOfTheSettings) {
    // Gives the title tune time to begin, so that the watch below hears only what is started
    // afterwards.
    Do("wait StartButton\n frames 90");
    std::vector<std::string> played;
    // The subscription lasts as long as this variable, so it must be kept even though nothing
    // reads it.
    const Engine::Subscription watch = Get<Engine::Mixer>().onPlay().Subscribe([&](const std::string& name) {
        if (name.starts_with("BGM")) played.push_back(name);
    });
    Do("tap SettingButton\n wait BgmToggle\n frames 30");
    // Opening the settings must not start the tune again. Only switching the music off and on does
    // so, and just once.
    EXPECT_THAT(played, IsEmpty());

    Do("tap BgmToggle\n frames 2");
    EXPECT_THAT(Get<Engine::Mixer>().sounding(), testing::Not(Contains("BGM_Title")));
    Do("tap BgmToggle\n frames 60");
    EXPECT_THAT(played, ElementsAre("BGM_Title"));
    EXPECT_THAT(Get<Engine::Mixer>().sounding(), Contains("BGM_Title"));
}

TEST_F(TitleTest, OpeningTheTitleKeepsAnUnreadableSaveUnderAnotherName) {
    WriteFile("SaveData.dat", "damaged");
    ReachTitle(*this);
    const auto aside = FilesNamed("SaveData-unreadable-");
    // Ends the test when no file was set aside, as the next line reads the first one.
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadFile(aside[0]), "damaged");
}

// Killed between its account and its first save, a new player has nothing to recover, and is not asked to.
TEST(NewPlayerKillTest, AKillInAnyFileChangeOfAFirstStartAsksNothingAtTheNextStart) {
    int changes = 0;
    // Each pass kills the game one file change later, until a start finishes with the kill still
    // unused. If a start makes 3 changes, passes 1 to 3 are hit, the fourth is not, and changes
    // ends at 3.
    for (bool isHit = true; isHit; changes += isHit) {
        SCOPED_TRACE(testing::Message() << "killed in change " << changes + 1);
        // A new game for each pass, so that every kill meets a first start and not the files of
        // the pass before.
        TestGame game;
        game.options().fps = QuickFps;
        game.faults().Set(Fault::FileKill, changes + 1);
        ReachTitle(game);
        game.Do("frames 30");
        // Asked before the restart: a fault that is still on was never reached, which ends the
        // loop after this pass.
        isHit = !game.faults().IsOn(Fault::FileKill);
        RestartHealthy(game);
        game.Do("frames 30");
        EXPECT_THAT(game.state().modals, IsEmpty());
        const std::string saved = SavedGame(game).serverData->playerId;
        EXPECT_THAT(saved, testing::SizeIs(9));
        EXPECT_EQ(game.Get<IdentityFile>().Load().value_or(DeviceIdentity{}).playerId, saved);
    }
    // Without this, a kill that never struck would end the loop in its first pass and the test
    // would pass without testing anything.
    EXPECT_GE(changes, 3);
}

/// A player at stage 12 whose save and backup have both been damaged, and who now starts the game again.
class DamagedSaveTest : public TitleTest {
protected:
    static constexpr int Stage = 12;

    void SetUp() override {
        options().fps = QuickFps;
        ReachTitle(*this);
        PlayUpTo(*this, Stage);
        // The back end's copy learns of the stages from the log.
        const auto sent = Get<IServerController>().ProcessLog();
        // The stages must have arrived before the files are damaged, because the recovery can only
        // return what the back end knows.
        WaitUntil([&] { return sent.isDone(); }, "the log sent");
        ASSERT_TRUE(sent.result().isOk());
        // Read while the game is whole, to be compared later with the id of the recovered or the
        // new game.
        id = Identity(*this).playerId;
        // Both files are damaged, since a good backup would be used in place of the save and
        // nothing would be asked.
        for (const char* file : {"SaveData.dat", "SaveData.bak"}) WriteFile(file, "garbage");
        RestartHealthy(*this);
    }

    /// What the question that is open says.
    std::string Asks() {
        // Only reads the question and leaves it open, so it can be called repeatedly before a
        // button is tapped.
        WaitFor(ModalIndex::Confirm);
        return TextOf("ConfirmModalView/Info");
    }

    std::string id;
};

TEST_F(DamagedSaveTest, KeepsBothFilesAndBringsTheGameBackFromTheBackEnd) {
    EXPECT_THAT(Asks(), HasSubstr("bring your game back"));
    Tap("ConfirmModalView/YesButton");
    WaitUntil([&] { return CanTouch("TitleView/StartButton"); }, "the title page");
    EXPECT_EQ(TextOf("UserIdText"), id);
    EXPECT_TRUE(HasPlayedUpTo(SavedGame(*this), Stage));
    EXPECT_EQ(FilesNamed("-unreadable-").size(), 2);
    WalkIntoGame(*this);
    // The second start shows that the recovered game was written to disk and not only held in
    // memory.
    RestartHealthy(*this);
    EXPECT_TRUE(HasPlayedUpTo(SavedGame(*this), Stage));
    EXPECT_EQ(TextOf("UserIdText"), id);
}

TEST_F(DamagedSaveTest, AGameEndedOnTheQuestionAsksItAgainAtTheNextStart) {
    // Whether the game is killed or restarted, an unanswered question must decide nothing, so each
    // pass finds it open again. It is answered only after the loop.
    for (const char* end : {"kill", "restart"}) {
        EXPECT_THAT(Asks(), HasSubstr("bring your game back")) << end;
        Do(end);
        ReachTitle(*this);
    }
    EXPECT_THAT(Asks(), HasSubstr("bring your game back"));
    Tap("ConfirmModalView/YesButton");
    WaitUntil([&] { return CanTouch("TitleView/StartButton"); }, "the title page");
    EXPECT_EQ(TextOf("UserIdText"), id);
    EXPECT_TRUE(HasPlayedUpTo(SavedGame(*this), Stage));
}

TEST_F(DamagedSaveTest, AFailedRecoveryCanBeTriedAgainOrGivenUpForANewGame) {
    SetOnline(false);
    const std::string first = Asks();
    Tap("ConfirmModalView/YesButton");
    // The first question may still be closing when the next is asked.
    WaitUntil([&] { return Asks() != first; }, "the next question");
    EXPECT_THAT(Asks(), HasSubstr("try again"));
    // The connection returns before the recovery is given up, so that the new game can get an
    // account of its own with a different id.
    SetOnline(true);
    Tap("ConfirmModalView/NoButton");
    WaitUntil([&] { return CanTouch("TitleView/StartButton"); }, "the title page");
    EXPECT_NE(TextOf("UserIdText"), id);
    EXPECT_EQ(SavedGame(*this).playerData.stageNum, 1);
    // Giving up starts a new game at stage 1 but does not delete the two damaged files.
    EXPECT_EQ(FilesNamed("-unreadable-").size(), 2);
}

TEST_F(TitleTest, ADamagedSaveWithAGoodBackupGoesOnFromTheBackupAndSaysSo) {
    options().fps = QuickFps;
    ReachTitle(*this);
    PlayUpTo(*this, 5);
    // The second save turns the first into the backup. The damaged file held stage 6, so the game
    // goes on from stage 5.
    PlayUpTo(*this, 6);
    WriteFile("SaveData.dat", "garbage");
    RestartHealthy(*this);
    WaitFor(ModalIndex::Confirm);
    EXPECT_THAT(TextOf("ConfirmModalView/Info"), HasSubstr("the one before it"));
    EXPECT_TRUE(HasPlayedUpTo(SavedGame(*this), 5));
    // Just one file is set aside, the damaged save. The backup was readable and is not among them.
    EXPECT_EQ(FilesNamed("SaveData-unreadable-"), std::vector<std::string>{FilesNamed(".dat").front()});
}

TEST_F(TitleTest, ASaveOfANewerVersionIsRefusedInWordsAndKept) {
    ReachTitle(*this);
    // Encrypted with the game's own Crypt, so that the save can be read and is refused for its
    // version alone, not as a damaged one.
    const std::string newer = Get<Corvane::Crypt>().Encrypt(R"({"m_Version":99,"m_PlayerData":[]})");
    WriteFile("SaveData.dat", newer);
    RestartHealthy(*this);
    WaitFor(ModalIndex::Confirm);
    EXPECT_THAT(TextOf("ConfirmModalView/Title"), HasSubstr("update"));
    Tap("ConfirmModalView/YesButton");
    WaitUntil([&] { return HasLogged("newer version"); }, "the refusal");
    // The newer save must stay byte for byte as it was, and no backup may appear beside it, so
    // that a newer game can still open it.
    EXPECT_EQ(ReadFile("SaveData.dat"), newer);
    EXPECT_FALSE(HasFile("SaveData.bak"));
}

TEST_F(TitleTest, ASaveOnTheTitleKeepsTheDayToWhichTheCountersBelong) {
    ReachTitle(*this);
    const std::string yesterday = SavedGame(*this).saveTime;
    JumpClock(std::chrono::hours(24));
    Do("tap StartButton\n tap ConsentGeneralButton\n tap ConfirmButton");
    // Shows that the confirmation really was saved. Without it, an unchanged time could just mean
    // that nothing was written.
    EXPECT_EQ(SavedGame(*this).serverData->termConfirmLanguage, "en");
    // The save falls a day later but keeps the old time. A new one would make yesterday's counters
    // pass for today's.
    EXPECT_EQ(SavedGame(*this).saveTime, yesterday);
}

// The title that settles an import has not logged in itself. Its last login may have been a failed one.
TEST(TitleAfterAnImportTest, KeepsTheTermsConfirmedAfterItSettledAnImportWhoseReplyWasLost) {
    TwoDevices devices;
    devices.IssueCode();
    TestGame& game = devices.newDevice;
    // Imports with the issued code and returns to the title. The first argument is played before
    // the import and the second before its result is closed, which places a fault or the loss of
    // the connection exactly.
    const auto importAndReturn = [&](const char* before, const char* after) {
        TwoDevices::Enter(game, devices.code);
        game.Do(Engine::Format("{0}\n tap ImportButton\n wait OKButton\n {1}\n tap OKButton", before, after));
        game.WaitFor(MenuIndex::Splash);
        ReachTitle(game);
    };
    // The first import loses its reply and the game is offline on its return, so the title cannot
    // settle it yet. The second runs online, and the title then shows the old device's id.
    importAndReturn("fault lost-reply 1", "offline");
    game.SetOnline(true);
    importAndReturn("frames 1", "frames 1");
    ASSERT_EQ(game.TextOf("UserIdText"), devices.oldId);

    EXPECT_THAT(WalkIntoGame(game), Contains(ModalIndex::FirstService));
    RestartHealthy(game);
    // The terms confirmed after the import must be stored with the imported account, so the next
    // start does not ask for them.
    EXPECT_THAT(WalkIntoGame(game), testing::Not(Contains(ModalIndex::FirstService)));
}

} // namespace
} // namespace Orlep
