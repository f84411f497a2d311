#include "backend/Secrets.h"
#include "backend/Sqlite.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Data/ITutorialManager.h"
#include "game/Player/ICollectionManager.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Server/CloudRecords.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/IServerController.h"
#include "game/Server/IdentityFile.h"
#include "platform/Headless/SeededSecureRandom.h"
#include "tests/game/Screens/Account/TwoDevices.h"

namespace Orlep {
namespace {

using namespace TitleSteps;
using Platform::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HandoverTest : public testing::Test, public TwoDevices {
protected:
    void ExpectNothingLost() {
        RestartHealthy(oldDevice);
        RestartHealthy(newDevice);
        EXPECT_TRUE(Holds(oldDevice, oldId, OldStage));
        EXPECT_TRUE(Holds(newDevice, newId, NewStage));
    }

    /// The back end's own time moves on: it is never earlier than the latest time that its file holds.
    void PassBackendTime(Engine::TimeSpan span) {
        Backend::Database backend(newDevice.options().backend, Backend::Database::IfMissing::Fail);
        backend.Run("UPDATE latest_time SET latest = latest + ?", std::int64_t{span.count()});
    }

    /// Lets other players take the device secrets that the new device will draw next: its chance is seeded, so a copy
    /// draws the same. Yields the last of them.
    std::string TakeNextDeviceIds(int count) {
        auto coming = dynamic_cast<Platform::SeededSecureRandom&>(newDevice.Get<Engine::ISecureRandom>());
        Backend::Database backend(newDevice.options().backend, Backend::Database::IfMissing::Fail);
        std::string deviceId;
        for (int taken = 0; taken < count; ++taken) {
            deviceId = IdentityFile::NewDeviceSecret(coming);
            backend.Run("INSERT INTO device_secrets VALUES (?, ?)", "other" + deviceId,
                        Backend::SecretDigest(deviceId));
        }
        return deviceId;
    }
};

TEST_F(HandoverTest, TheAccountMovesWithAllItsProgressAndTheOldDeviceStartsAfresh) {
    WalkIntoGame(oldDevice);
    oldDevice.WaitUntil([&] { return oldDevice.HasLogged("After Menu : 6"); });
    auto& collection = oldDevice.Get<ICollectionManager>();
    collection.AddOwnedId(collection.masterDatas().begin()->id);
    oldDevice.Get<ITutorialManager>().CompleteTutorial(TutorialType::Rule);
    RestartHealthy(oldDevice);
    const SaveData before = SavedGame(oldDevice);
    newDevice.WriteFile("PuzzleSaveData.dat", "a suspended stage");

    IssueCode();
    EXPECT_THAT(Import(code), HasSubstr("Welcome back"));
    newDevice.WaitFor(MenuIndex::Splash);
    ReachTitle(newDevice);
    EXPECT_EQ(newDevice.TextOf("UserIdText"), oldId);
    EXPECT_FALSE(newDevice.HasFile("PuzzleSaveData.dat"));
    WalkIntoGame(newDevice);
    RestartHealthy(newDevice);
    EXPECT_TRUE(Holds(newDevice, oldId, OldStage));
    EXPECT_EQ(SavedGame(newDevice).collectionStateData, before.collectionStateData);
    EXPECT_EQ(SavedGame(newDevice).completedTutorialTypeList, before.completedTutorialTypeList);

    oldDevice.PassSeconds(KeepAliveSeconds - 2);
    EXPECT_THAT(oldDevice.state().modals, ElementsAre(ModalIndex::MigrationTransfer));
    oldDevice.PassSeconds(3);
    EXPECT_TRUE(IsNewGame(oldDevice)) << "before the message is closed";
    EXPECT_THAT(CloseMessage(oldDevice), HasSubstr("moved to the new device"));
    ReachTitle(oldDevice);
    EXPECT_NE(oldDevice.TextOf("UserIdText"), oldId);
    EXPECT_FALSE(oldDevice.HasLogged(code.password) || newDevice.HasLogged(code.password));
}

TEST_F(HandoverTest, AWrongCodeIsRefusedAndCostsNothing) {
    IssueCode();
    Enter({code.userId, code.password.substr(1)});
    EXPECT_FALSE(newDevice.CanTouch("ImportButton"));
    newDevice.Back(); // The first only ends the edit.
    newDevice.Do("back\n wait FromButton\n back");

    EXPECT_THAT(Import({code.userId, "AAAAAAAA"}), HasSubstr("A206"));
    EXPECT_THAT(Import({code.userId, "' OR 1--"}), HasSubstr("A206"));
    // An id without an account reads as one without an offer, so that ids cannot be listed.
    EXPECT_THAT(Import({"000000000", code.password}), HasSubstr("A204"));
    ExpectNothingLost();
}

TEST_F(HandoverTest, ALogThatTheBackEndRejectsDoesNotHoldTheCodeBack) {
    oldDevice.Get<ILogDataManager>().AppendUpdateData(LogDataId::StageNum, "nonsense", LogAction::Debug);
    std::optional<ProcessLogResultCode> verdict;
    const Engine::Subscription upload = oldDevice.Get<IServerController>().onFinishProcessLog().Subscribe(
        [&](const ProcessLogApi::Result& outcome) { verdict = outcome.result->resultCode; });
    IssueCode();
    EXPECT_EQ(verdict, ProcessLogResultCode::InvalidOperation);
    EXPECT_THAT(Import(code), HasSubstr("Welcome back"));
}

// An upload sets aside only a few refused records and leaves the rest for the next, but the new device gets the back
// end's copy, so the offer waits until all has been sent.
TEST_F(HandoverTest, EveryRecordReachesTheNewDeviceHoweverManyAreRefused) {
    WalkIntoGame(oldDevice);
    oldDevice.WaitUntil([&] { return oldDevice.HasLogged("After Menu : 6"); });
    auto& log = oldDevice.Get<ILogDataManager>();
    // Each claims a holding of its own, so that each is refused: the back end goes on from what a refused one states.
    for (int forged = 1; forged <= 30; ++forged)
        log.AppendGetItem(LogItemId::ItemHammer, 999, 3 + 999 * forged, LogAction::Debug);
    const int entry = oldDevice.Get<ICollectionManager>().masterDatas().begin()->id;
    oldDevice.Get<ICollectionManager>().AddOwnedId(entry);
    RestartHealthy(oldDevice);

    IssueCode();
    EXPECT_THAT(oldDevice.Get<ILogDataManager>().GetLogListCopy(), IsEmpty());
    EXPECT_THAT(Import(code), HasSubstr("Welcome back"));
    newDevice.WaitFor(MenuIndex::Splash);
    ReachTitle(newDevice);
    EXPECT_TRUE(SavedGame(newDevice).collectionStateData.ownedIds.contains(entry));
}

// The records of a clock set ahead stay in the log until the hearts stop, and the upload goes on past them: the records
// in the chunks after theirs are in the copy that the new device takes, and its hearts stop as the old device's would.
TEST_F(HandoverTest, RecordsAfterAChunkFromTheFutureReachTheNewDevice) {
    WalkIntoGame(oldDevice);
    oldDevice.WaitUntil([&] { return oldDevice.HasLogged("After Menu : 6"); });
    auto& collection = oldDevice.Get<ICollectionManager>();
    const int early = collection.masterDatas().dataList().at(0).id;
    const int late = collection.masterDatas().dataList().at(1).id;
    oldDevice.JumpClock(std::chrono::hours(48));
    collection.AddOwnedId(early);
    oldDevice.JumpClock(-std::chrono::hours(48));
    // More than the back end takes in one call.
    auto& log = oldDevice.Get<ILogDataManager>();
    for (int filler = 0; filler < 1'000; ++filler)
        log.AppendUpdateDataInt(LogDataId::ViewedCollectionComplete, 0, LogAction::Debug);
    collection.AddOwnedId(late);
    RestartHealthy(oldDevice);

    IssueCode();
    EXPECT_THAT(Import(code), HasSubstr("Welcome back"));
    newDevice.WaitFor(MenuIndex::Splash);
    ReachTitle(newDevice);
    const SaveData moved = SavedGame(newDevice);
    EXPECT_TRUE(moved.collectionStateData.ownedIds.contains(early));
    EXPECT_TRUE(moved.collectionStateData.ownedIds.contains(late)) << "a record of the last chunk";
    EXPECT_GT(DatetimeFormat::Parse(moved.staminaData.unrecoverEndTime, newDevice.clock()), newDevice.clock().Now());
}

// The copy that the new device takes must hold the records after a malformed chunk, or one from a clock set ahead,
// however the upload that found it stopped short: at the most records that one upload sets aside, or at a failure of
// the back end.
struct StopAfterAVerdict {
    std::string_view name;
    /// The chunk's record is one that the back end cannot read, answered 101, or 103 from a clock set ahead.
    bool isMalformed;
    /// The chunk's record comes from a clock set ahead, answered 102 on its own.
    bool isAhead;
    /// The back end fails the call after the chunk's, once; otherwise the records after it are refused.
    bool fails;
};

class HandoverAfterAVerdictTest : public HandoverTest, public testing::WithParamInterface<StopAfterAVerdict> {
protected:
    size_t AnsweredChunks() {
        return std::ranges::count_if(oldDevice.log().lines(),
                                     [](const std::string& line) { return line.find("processed log") != line.npos; });
    }
};

TEST_P(HandoverAfterAVerdictTest, RecordsAfterTheChunkReachTheNewDevice) {
    WalkIntoGame(oldDevice);
    oldDevice.WaitUntil([&] { return oldDevice.HasLogged("After Menu : 6"); });
    auto& log = oldDevice.Get<ILogDataManager>();
    if (GetParam().isAhead) oldDevice.JumpClock(std::chrono::hours(48));
    if (GetParam().isMalformed) {
        log.AppendUpdateData(LogDataId::StageNum, "nonsense", LogAction::Debug);
    } else {
        log.AppendUpdateDataInt(LogDataId::ViewedCollectionComplete, 0, LogAction::Debug);
    }
    if (GetParam().isAhead) oldDevice.JumpClock(-std::chrono::hours(48));
    if (GetParam().fails) {
        // More than the back end takes in one call.
        for (int filler = 0; filler < 1'000; ++filler)
            log.AppendUpdateDataInt(LogDataId::ViewedCollectionComplete, 0, LogAction::Debug);
    } else {
        // One more than an upload sets aside, each refused on its own.
        for (int forged = 1; forged <= 9; ++forged)
            log.AppendGetItem(LogItemId::ItemHammer, 999, 3 + 999 * forged, LogAction::Debug);
    }
    auto& collection = oldDevice.Get<ICollectionManager>();
    const int earned = collection.masterDatas().begin()->id;
    collection.AddOwnedId(earned);
    RestartHealthy(oldDevice);

    const size_t answered = AnsweredChunks();
    oldDevice.Do("tap MigrationButton\n tap ToButton\n tap YesButton");
    if (GetParam().fails) {
        oldDevice.WaitUntil([&] { return AnsweredChunks() > answered; }, "the first chunk's answer");
        oldDevice.faults().Set(Fault::BackendFail, 1);
    }
    code = ReadCode(oldDevice);
    EXPECT_THAT(Import(code), HasSubstr("Welcome back"));
    newDevice.WaitFor(MenuIndex::Splash);
    ReachTitle(newDevice);
    EXPECT_TRUE(SavedGame(newDevice).collectionStateData.ownedIds.contains(earned)) << "a record after the chunk";
}

INSTANTIATE_TEST_SUITE_P(, HandoverAfterAVerdictTest,
                         testing::Values(StopAfterAVerdict{"MalformedAtTheMostSetAside", true, false, false},
                                         StopAfterAVerdict{"MalformedAtAFailure", true, false, true},
                                         StopAfterAVerdict{"MalformedAheadAtTheMostSetAside", true, true, false},
                                         StopAfterAVerdict{"MalformedAheadAtAFailure", true, true, true},
                                         StopAfterAVerdict{"AheadAtTheMostSetAside", false, true, false},
                                         StopAfterAVerdict{"AheadAtAFailure", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An upload that stops at the same record each time, as at one that the back end can never take, holds the code back
// rather than let the new device go on without the rest.
TEST_F(HandoverTest, ALogThatCannotAllBeSentHoldsTheCodeBack) {
    auto& log = oldDevice.Get<ILogDataManager>();
    log.AppendUpdateData(LogDataId::StageNum, "nonsense", LogAction::Debug);
    log.AppendUpdateData(LogDataId::StageNum, std::string(70'000, '7'), LogAction::Debug);
    oldDevice.Do("tap MigrationButton\n tap ToButton\n tap YesButton");
    EXPECT_THAT(CloseMessage(oldDevice), HasSubstr("NG"));
    EXPECT_EQ(log.GetLogListCopy().size(), 2U) << "the malformed one, until a copy is taken, and the one never sent";
}

TEST_F(HandoverTest, AnImportGivesUpAfterFiveDeviceIdsThatAreTaken) {
    IssueCode();
    Enter(code);
    const std::string lastTaken = TakeNextDeviceIds(5);
    newDevice.Tap("ImportButton");
    EXPECT_THAT(CloseMessage(newDevice), HasSubstr("A207"));
    EXPECT_EQ(SavedGame(newDevice).serverData->migrationDeviceId, lastTaken);
    EXPECT_EQ(Identity(newDevice).migrationState, ServerData::MigrationState::None);

    newDevice.Wait("StartButton");
    TakeNextDeviceIds(4);
    EXPECT_THAT(Import(code), HasSubstr("Welcome back")) << "the fifth attempt is made";
    ReachTitle(newDevice);
    EXPECT_TRUE(Holds(newDevice, oldId, OldStage));
}

TEST_F(HandoverTest, ACancelledOrExpiredCodeNoLongerWorks) {
    IssueCode();
    oldDevice.Do("tap CancelButton\n tap YesButton\n wait StartButton");
    EXPECT_THAT(Import(code), HasSubstr("A204"));

    IssueCode();
    PassBackendTime(std::chrono::hours(1));
    oldDevice.JumpClock(std::chrono::hours(1));
    newDevice.JumpClock(std::chrono::hours(1));
    EXPECT_THAT(Import(code), HasSubstr("A203"));
    EXPECT_THAT(CloseMessage(oldDevice), HasSubstr("A203"));
    oldDevice.Wait("StartButton");
    ExpectNothingLost();
}

TEST_F(HandoverTest, AUsedCodeIsRefusedAndCancellingItTellsOfTheHandover) {
    IssueCode();
    Import(code);
    ReachTitle(newDevice);
    EXPECT_THAT(Import(code), HasSubstr("A204"));
    EXPECT_TRUE(Holds(newDevice, oldId, OldStage));

    oldDevice.Do("back\n tap YesButton");
    EXPECT_THAT(CloseMessage(oldDevice), HasSubstr("moved to the new device"));
    ReachTitle(oldDevice);
    EXPECT_TRUE(IsNewGame(oldDevice));
}

TEST_F(HandoverTest, ACancelWithoutNetworkReturnsToTheSameCode) {
    IssueCode();
    oldDevice.Do("offline\n tap CancelButton\n tap YesButton");
    EXPECT_THAT(CloseMessage(oldDevice), HasSubstr("InternetNotReacable"));
    EXPECT_EQ(ReadCode(oldDevice).password, code.password);
}

TEST_F(HandoverTest, ACancelWaitsForOneSlowKeepAliveAndTheCallsGoOnAfterIt) {
    IssueCode();
    oldDevice.faults().Set(Fault::Slow, 40);
    oldDevice.PassSeconds(KeepAliveSeconds + 1);
    oldDevice.Do("tap CancelButton\n tap CancelButton");
    EXPECT_THAT(oldDevice.state().modals, ElementsAre(ModalIndex::MigrationTransfer));
    oldDevice.WaitFor(ModalIndex::MigrationCancel);

    oldDevice.faults().Clear();
    Import(code);
    oldDevice.Tap("MigrationCancelView/CancelButton");
    EXPECT_THAT(CloseMessage(oldDevice), HasSubstr("moved to the new device"));
}

TEST_F(HandoverTest, AnImportWhoseReplyWasLostIsKeptUntilTheTitleCanSettleIt) {
    IssueCode();
    Enter(code);
    newDevice.Do("fault lost-reply 1\n tap ImportButton\n wait OKButton\n offline\n tap OKButton");
    ReachTitle(newDevice);
    const ServerData unsettled = *SavedGame(newDevice).serverData;
    EXPECT_EQ(unsettled.migrationPlayerId, oldId);

    newDevice.SetOnline(true);
    Enter({"123456789", "AAAAAAAA"});
    newDevice.Do("tap ImportButton\n wait OKButton");
    EXPECT_EQ(*SavedGame(newDevice).serverData, unsettled);
    CloseMessage(newDevice);
    ReachTitle(newDevice);
    EXPECT_EQ(newDevice.TextOf("UserIdText"), oldId);
    WalkIntoGame(newDevice);
    RestartHealthy(newDevice);
    EXPECT_TRUE(Holds(newDevice, oldId, OldStage));
}

TEST_F(HandoverTest, AnAdoptionThatCannotBeSavedLeavesTheOldGameUnderItsOwnIds) {
    IssueCode();
    Enter(code);
    newDevice.Do("fault slow 2\n tap ImportButton\n frames 5\n fault disk-full");
    DismissSaveError(newDevice);
    newDevice.faults().Clear();
    ASSERT_TRUE(newDevice.Get<ISaveDataManager>().Save());
    EXPECT_TRUE(Holds(newDevice, newId, NewStage));

    RestartHealthy(newDevice);
    EXPECT_TRUE(Holds(newDevice, oldId, OldStage));
}

TEST_F(HandoverTest, AnOldDeviceThatMissedTheHandoverPlaysOnOnlyUntilItsNextLogin) {
    IssueCode();
    Import(code);
    oldDevice.Do("offline\n kill");
    ReachTitle(oldDevice);
    EXPECT_TRUE(Holds(oldDevice, oldId, OldStage));

    oldDevice.SetOnline(true);
    WalkIntoGame(oldDevice);
    oldDevice.WaitFor(MenuIndex::Title);
    EXPECT_TRUE(IsNewGame(oldDevice));
}

} // namespace
} // namespace Orlep
