#include "framework/Common/IModalStateChanger.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Screens/CandyStore/Page/ProcessLogGate.h"
#include "game/Screens/Common/IMaskControllers.h"
#include "game/Screens/Common/IMigrationMessage.h"
#include "game/Server/ILogDataManager.h"
#include "tests/game/Screens/CandyStore/CandyStoreTest.h"

namespace Orlep {
namespace {

using Platform::Fault;

class VerdictTest : public CandyStoreTest {
protected:
    void SetUp() override { EnterStore({.coins = 500}); }

    /// As a later visit to the store does.
    void Upload() {
        JumpClock(11min);
        Get<ProcessLogGate>().Reset();
        Get<ProcessLogGate>().StartUploadIfDue();
    }

    void LogStage(std::string value) {
        Get<ILogDataManager>().AppendUpdateData(LogDataId::StageNum, std::move(value), LogAction::Debug);
    }

    /// Free coins that no clear could have paid, which the back end refuses.
    void LogForgedCoins() {
        Get<ILogDataManager>().AppendGetItem(LogItemId::FreeCoin, 1'000'000, 1'000'500, LogAction::PuzzleReward);
    }

    /// A slow back end that refuses the forged coins, and then finds a malformed record: its verdict comes after the
    /// player has waited for the first chunk's answer.
    void UploadForALateVerdict() {
        faults().Set(Fault::Slow, 5);
        LogForgedCoins();
        LogStage("nonsense");
        Upload();
    }

    bool IsOpen(ModalIndex modal) { return std::ranges::count(state().modals, modal) > 0; }

    /// Starts the next stage, and gives the hearts that the save holds once it has begun.
    int StartStage() {
        Tap("PuzzleButton");
        Wait("PlayButton");
        Tap("PlayButton");
        WaitUntil([&] { return state().menu == MenuIndex::Puzzle; }, "the stage");
        return SavedGame().staminaData.stamina;
    }

    /// Past the stage's end and its dialogs, until the store does as told.
    void PlayOnUntil(const std::function<bool()>& isDone, std::string_view what) {
        Play();
        WaitUntil(
            [&] {
                for (const char* button : {"PuzzleClearView/MaskButton", "CloseButton"})
                    if (CanTouch(button)) Tap(button);
                return isDone();
            },
            what);
    }

    void PlayOnToTheVerdict() {
        PlayOnUntil([&] { return IsOpen(ModalIndex::MigrationMessage); }, "the store's verdict");
    }

    /// Opens the settings, and says how long the network mask held the player back.
    double SecondsToOpenTheSettings() {
        const Engine::UtcTime start = clock().UtcNow();
        Tap("SettingButton");
        WaitFor(ModalIndex::Setting);
        return Engine::TotalSeconds(clock().UtcNow() - start);
    }

    void CloseMessageAndReachTitle(std::string_view header) {
        WaitFor(ModalIndex::MigrationMessage);
        EXPECT_EQ(Get<IMigrationMessageRepository>().header(), header);
        Back();
        WaitUntil([&] { return sceneName() == "Title"; }, "the title");
    }
};

TEST_F(VerdictTest, AButtonWaitsBehindTheMaskForASlowAnswer) {
    faults().Set(Fault::Slow, 5);
    LogStage("2");
    Upload();
    Tap("SettingButton");
    PassSeconds(3);
    EXPECT_TRUE(Get<INetworkMaskController>().viewMask());
    EXPECT_THAT(state().modals, testing::IsEmpty());
    WaitFor(ModalIndex::Setting);
    EXPECT_FALSE(Get<INetworkMaskController>().viewMask());
}

// The back end refuses a chunk whole, and the game takes a few more calls to find the record at fault, which it sets
// aside: with a slow back end that is longer than the player should wait behind the mask.
TEST_F(VerdictTest, ARefusedRecordIsSetAsideWhileThePlayerGoesOn) {
    faults().Set(Fault::Slow, 4);
    for (const char* stage : {"2", "3", "4"}) LogStage(stage);
    LogForgedCoins();
    for (const char* stage : {"5", "6", "7", "8"}) LogStage(stage);
    const int forged = HeadOf(Get<ILogDataManager>().GetLogListCopy().at(3)).logId;
    Upload();
    EXPECT_LE(SecondsToOpenTheSettings(), 13);
    EXPECT_FALSE(Get<INetworkMaskController>().viewMask());

    WaitUntil([&] { return Get<ILogDataManager>().GetLogListCopy().empty(); }, "the upload", 60);
    const std::vector<LogRecord> refused = Get<ILogDataManager>().GetRefusedLogListCopy();
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_EQ(HeadOf(refused[0]).logId, forged);
    EXPECT_THAT(state().modals, testing::ElementsAre(ModalIndex::Setting)) << "a refusal holds nobody back";
}

// The player goes on while the refused record is found, but what the back end says of the rest still counts.
TEST_F(VerdictTest, AVerdictThatComesAfterThePlayerWentOnIsStillShown) {
    UploadForALateVerdict();
    EXPECT_LE(SecondsToOpenTheSettings(), 13);
    CloseMessageAndReachTitle("Data Problem");
}

// The upload that the player went on from is still under way when they are back in the store, where no other may
// start: its verdict still counts.
TEST_F(VerdictTest, AVerdictThatComesOnALaterVisitIsStillShown) {
    UploadForALateVerdict();
    EXPECT_LE(SecondsToOpenTheSettings(), 13);
    Get<ProcessLogGate>().Reset();
    Get<ProcessLogGate>().StartUploadIfDue();
    CloseMessageAndReachTitle("Data Problem");
}

// The player goes on to a stage while the upload still runs, and the back end's copy must not take the place of the
// save under the stage: the verdict waits for the store.
TEST_F(VerdictTest, AVerdictThatComesDuringAStageWaitsForTheStore) {
    player().freeCoin = 777;
    const int stage = player().stageNum;
    UploadForALateVerdict();
    const int hearts = StartStage();
    WaitUntil([&] { return HasLogged("The verdict of the upload waits") || IsOpen(ModalIndex::MigrationMessage); },
              "the verdict", 60);
    PassSeconds(3);
    EXPECT_EQ(state().menu, MenuIndex::Puzzle);
    EXPECT_THAT(state().modals, testing::IsEmpty()) << "nothing over the stage";
    EXPECT_TRUE(Get<Puzzle::IPuzzleSaveDataManager>().Exists());
    EXPECT_EQ(SavedGame().playerData.freeCoin, 777);
    EXPECT_EQ(SavedGame().staminaData.stamina, hearts);

    PlayOnToTheVerdict();
    EXPECT_FALSE(Get<Puzzle::IPuzzleSaveDataManager>().Exists());
    CloseMessageAndReachTitle("Data Problem");
    EXPECT_EQ(SavedGame().playerData.freeCoin, 500) << "the back end's copy, which refuses coins on the forged ones";
    EXPECT_EQ(SavedGame().playerData.stageNum, stage + 1) << "the clear, played after the verdict came";
}

// The copy that takes the place of the save holds what the player did while the verdict waited for the store.
TEST_F(VerdictTest, AStageClearedWhileTheVerdictWaitsIsKeptWithItsCoins) {
    const int stage = player().stageNum;
    UploadForALateVerdict();
    StartStage();
    WaitUntil([&] { return HasLogged("The verdict of the upload waits"); }, "the verdict", 60);
    PlayOnToTheVerdict();
    const int coins = player().freeCoin;
    ASSERT_GT(coins, 500) << "the clear's coins";
    CloseMessageAndReachTitle("Data Problem");
    EXPECT_EQ(SavedGame().playerData.freeCoin, coins);
    EXPECT_EQ(SavedGame().playerData.stageNum, stage + 1);
}

// The player plays a stage to its end while a slow upload still looks for the refused records: the verdict comes in
// the store, and the copy that it takes must hold the stage too.
TEST_F(VerdictTest, AStageClearedBeforeTheVerdictCameIsKept) {
    const int stage = player().stageNum;
    faults().Set(Fault::Slow, 11);
    for (int forged = 0; forged < 3; ++forged) LogForgedCoins();
    LogStage("nonsense");
    Upload();
    StartStage();
    PlayOnToTheVerdict();
    EXPECT_FALSE(HasLogged("The verdict of the upload waits")) << "the verdict came in the store";
    const int coins = player().freeCoin;
    CloseMessageAndReachTitle("Data Problem");
    EXPECT_EQ(SavedGame().playerData.stageNum, stage + 1);
    EXPECT_EQ(SavedGame().playerData.freeCoin, coins);
}

// The verdict is taken with a copy that holds the stage, which takes an upload of its own. The back end, slow and
// setting aside the records that it refuses, holds the player behind the mask no longer than for any other upload: the
// next button waits for that upload again, as long, and the verdict is taken when it comes.
TEST_F(VerdictTest, AFreshCopyHoldsThePlayerBackNoLongerThanAnUpload) {
    const int stage = player().stageNum;
    UploadForALateVerdict();
    StartStage();
    WaitUntil([&] { return HasLogged("The verdict of the upload waits"); }, "the verdict", 60);
    for (int forged = 0; forged < 3; ++forged) LogForgedCoins();
    const auto isMasked = [&] { return Get<INetworkMaskController>().viewMask(); };
    PlayOnUntil(isMasked, "the upload for a fresh copy");
    const Engine::UtcTime masked = clock().UtcNow();
    WaitUntil([&] { return !isMasked(); }, "the mask to lift", 120);
    EXPECT_LE(Engine::TotalSeconds(clock().UtcNow() - masked), 13);
    EXPECT_TRUE(HasLogged("The verdict of the upload waits for a copy"));
    EXPECT_FALSE(IsOpen(ModalIndex::MigrationMessage));

    WaitUntil(
        [&] {
            if (CanTouch("CloseButton")) Tap("CloseButton");
            return state().modals.empty() && CanTouch("SettingButton");
        },
        "the store");
    const double waited = SecondsToOpenTheSettings();
    EXPECT_GE(waited, 11);
    EXPECT_LE(waited, 13);
    Back();
    WaitUntil([&] { return IsOpen(ModalIndex::MigrationMessage); }, "the fresh copy", 120);
    CloseMessageAndReachTitle("Data Problem");
    EXPECT_EQ(SavedGame().playerData.stageNum, stage + 1);
}

// The verdict that waits for the store is in memory only, but the malformed records stay in the log until the game
// takes the back end's copy: the stage's end saves them, and after a kill they go again and are answered again.
TEST_F(VerdictTest, AVerdictLostWithAKillAfterAStageIsAnsweredAgain) {
    UploadForALateVerdict();
    StartStage();
    WaitUntil([&] { return HasLogged("The verdict of the upload waits") || IsOpen(ModalIndex::MigrationMessage); },
              "the verdict", 60);
    faults().Clear();
    Play();
    JumpClock(11min);
    Do("kill");
    CloseMessageAndReachTitle("Data Problem");
}

// The clock's verdict that waits for the store is in memory only, but its records stay in the log until the hearts
// stop: after a kill they go again, and are answered again.
TEST_F(VerdictTest, AClockVerdictLostWithAKillIsAnsweredAgain) {
    faults().Set(Fault::Slow, 5);
    LogForgedCoins();
    JumpClock(48h);
    LogStage("2");
    JumpClock(-48h);
    Upload();
    StartStage();
    WaitUntil([&] { return HasLogged("The verdict of the upload waits"); }, "the verdict", 60);
    faults().Clear();
    Play();
    JumpClock(11min);
    Do("kill");
    CloseMessageAndReachTitle("Clock Problem");
    EXPECT_GT(DatetimeFormat::Parse(SavedGame().staminaData.unrecoverEndTime, clock()), clock().Now());
}

// The upload goes on past the clock's chunk and stops short at the most records that it sets aside: its verdict holds
// all the same, and the records after them go with the next upload.
TEST_F(VerdictTest, AClockVerdictHoldsForAnUploadThatStopsShort) {
    JumpClock(48h);
    LogStage("2");
    JumpClock(-48h);
    // One more than an upload sets aside, each refused on its own.
    for (int forged = 1; forged <= 9; ++forged)
        Get<ILogDataManager>().AppendGetItem(LogItemId::FreeCoin, 1'000'000, 500 + 1'000'000 * forged,
                                             LogAction::PuzzleReward);
    LogStage("3");
    Upload();
    CloseMessageAndReachTitle("Clock Problem");
    EXPECT_GT(DatetimeFormat::Parse(SavedGame().staminaData.unrecoverEndTime, clock()), clock().Now());
    EXPECT_EQ(Get<ILogDataManager>().GetLogListCopy().size(), 2U) << "one refused record and the stage after it";
}

// The answer to the malformed record comes too late for the game, which sends the record again with the next upload:
// the back end, which took the record and dropped the refused coins' totals with it, answers it again, and the game
// takes its copy.
TEST_F(VerdictTest, AMalformedRecordWhoseAnswerCameTooLateIsAnsweredAgain) {
    LogForgedCoins();
    Upload();
    WaitUntil([&] { return Get<ILogDataManager>().GetLogListCopy().empty(); }, "the refusal");
    LogStage("nonsense");
    faults().Set(Fault::Slow, 13);
    Upload();
    PassSeconds(20);
    EXPECT_TRUE(HasLogged("ProcessLog errorCode: NG"));
    faults().Clear();
    player().freeCoin = 777;
    Upload();
    CloseMessageAndReachTitle("Data Problem");
    EXPECT_EQ(SavedGame().playerData.freeCoin, 500) << "the back end's copy";
}

TEST_F(VerdictTest, AFailedUploadHoldsNothingBack) {
    faults().Set(Fault::BackendFail);
    LogStage("2");
    Upload();
    Tap("SettingButton");
    WaitFor(ModalIndex::Setting);
    EXPECT_TRUE(HasLogged("ProcessLog errorCode: NG"));
}

TEST_F(VerdictTest, ARejectedLogIsReportedEvenAsADialogOpensAndTheServersCopyIsSaved) {
    LogStage("2");
    LogStage("nonsense");
    player().freeCoin = 777;
    Upload();
    Get<IModalStateChanger>().Push(ModalIndex::Offline);
    CloseMessageAndReachTitle("Data Problem");
    EXPECT_EQ(SavedGame().playerData.stageNum, 2);
    EXPECT_EQ(SavedGame().playerData.freeCoin, 500) << "the back end's copy";
}

TEST_F(VerdictTest, AClockSetBackStopsTheHeartsAndLosesNothing) {
    JumpClock(48h);
    LogStage("2");
    JumpClock(-48h);
    player().freeCoin = 777;
    Upload();
    CloseMessageAndReachTitle("Clock Problem");
    EXPECT_EQ(SavedGame().playerData.freeCoin, 777);
    EXPECT_GT(DatetimeFormat::Parse(SavedGame().staminaData.unrecoverEndTime, clock()), clock().Now());
}

TEST_F(VerdictTest, BothFaultsAtOnceHaveTheirOwnMessageAndDropTheLog) {
    JumpClock(48h);
    LogStage("2");
    JumpClock(-48h);
    LogStage("nonsense");
    player().freeCoin = 777;
    Upload();
    WaitFor(ModalIndex::MigrationMessage);
    EXPECT_THAT(Get<ILogDataManager>().GetLogListCopy(), testing::IsEmpty());
    CloseMessageAndReachTitle("Data and Clock Problem");
    EXPECT_EQ(SavedGame().playerData.freeCoin, 500) << "the back end's copy";
}

} // namespace
} // namespace Orlep
