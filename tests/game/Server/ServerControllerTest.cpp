/*
 * Plays the back end by hand to check how the server controller logs in, keeps the player's ids
 * and uploads the action log. A call leaves its callback in the scripted back end, and the
 * controller's task moves on when the test answers it or lets it time out. Uploads go out in
 * chunks: the tests read the ids from the encoded request, answer with a verdict and the ids
 * processed, then compare the calls made, the final result and what is still queued.
 */
#include "game/Server/ApiUtility.h"
#include "game/Server/IdentityFile.h"
#include "tests/support/ServerClient.h"

#include <gmock/gmock.h>

namespace Orlep {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using ResultCode = LoginApi::Result::ResultCode;
using enum ServerErrorCode;

const BackendError TooLarge{BackendErrorCode::FunctionArgumentTooLarge};
const BackendError Outage{BackendErrorCode::ServiceUnavailable, "down"};

/// Holds the latest call of each kind until the test answers it.
struct ScriptedBackend : IBackend {
    std::vector<BackendLoginRequest> logins;
    BackendData written;
    std::optional<std::string> parameter;
    BackendCallback<BackendLogin> login;
    BackendCallback<UserDataWritten> write;
    BackendCallback<std::string> function;

    void Login(BackendLoginRequest request, BackendCallback<BackendLogin> done) override {
        logins.push_back(request);
        login = done;
    }
    void UpdateUserData(BackendData data, UserDataPermission, BackendCallback<UserDataWritten> done) override {
        written = data;
        write = done;
    }
    void GetTitleData(BackendCallback<BackendData>) override {}
    void ExecuteFunction(std::string, std::optional<std::string> text, BackendCallback<std::string> done) override {
        parameter = text;
        function = done;
    }
};

struct ServerControllerTest : testing::Test, ServerClient {
    ScriptedBackend backend;

    ServerControllerTest() { services.AddInstance<IBackend>(backend); }

    // The slot is emptied before the callback runs, because the callback may start the next call
    // at once and store it in the same slot; clearing it afterwards would lose that call. An empty
    // slot also ends the tests' answering loops.
    static void Answer(auto& pending, auto reply) { std::exchange(pending, nullptr)(reply); }

    IdentityFile& identity() { return services.Get<IdentityFile>(); }

    void LogIn() {
        server().LoginCheck("000000007", "device").Forget();
        Answer(backend.login, BackendLogin{.playerId = "000000007"});
    }

    // Logs in, queues the given number of records and starts an upload, which waits at its first
    // chunk until the test answers. With 0 records it sends whatever is queued already, or
    // finishes without a call.
    Task<ProcessLogApi::Result> Upload(int records) {
        LogIn();
        for (int i = 0; i < records; ++i) actionLog().AppendUpdateDataInt(LogDataId::StageNum, i, LogAction::Debug);
        return server().ProcessLog();
    }

    // Decodes the waiting request rather than reading the queue, so the ids are those that went
    // over the wire, in order. Call it only once a request with a log has been sent.
    std::vector<int> SentIds() const {
        const auto request = ApiUtility::FromWireText<ProcessLogRequest>(*backend.parameter);
        std::vector<int> sent;
        for (const LogRecord& record : *request->logList) sent.push_back(HeadOf(record).logId);
        return sent;
    }

    // Answers in the encoded form, so the controller's decoding runs as well. The ids are the
    // records that the back end claims to have handled, which need not be all that were sent.
    void Accept(std::vector<int> processed, ProcessLogResultCode verdict = ProcessLogResultCode::OK) {
        Answer(backend.function, ApiUtility::ToWireText(ProcessLogResponse{verdict, processed}));
    }
};

TEST_F(ServerControllerTest, ANewPlayerSendsASecretAndTakesTheIdThatTheBackEndChose) {
    const auto login = server().Login();
    ASSERT_EQ(backend.logins.size(), 1U);
    const BackendLoginRequest request = backend.logins[0];
    // The empty id with createAccount asks for a new account; the secret is made on the device,
    // and the id comes with the reply.
    EXPECT_EQ(request.customId, "");
    EXPECT_TRUE(request.createAccount);
    EXPECT_THAT(request.deviceSecret, testing::MatchesRegex("[0-9a-f]{64}"));
    EXPECT_THAT(request.userDataKeys, ElementsAre("termLanguage", "PresentUser"));

    Answer(backend.login, BackendLogin{.playerId = "000000042", .newlyCreated = true});
    EXPECT_EQ(login.result().resultCode, ResultCode::Create);
    EXPECT_EQ(ids().playerId, "000000042");
    EXPECT_EQ(ids().deviceId, request.deviceSecret);
    EXPECT_TRUE(server().isLogin());
    // Only once the caller has saved the new account.
    EXPECT_FALSE(identity().Load());
    server().KeepIdentity();
    EXPECT_EQ(identity().Load(), (DeviceIdentity{"000000042", request.deviceSecret}));
}

TEST_F(ServerControllerTest, ASecretInUseIsReplacedFiveTimesAtMost) {
    const auto login = server().Login();
    while (backend.login) Answer(backend.login, BackendError{BackendErrorCode::InvalidParams, "in use"});

    // A set counts a repeated secret once, so five different ones must have been tried.
    std::set<std::string> tried;
    for (const auto& request : backend.logins) tried.insert(request.deviceSecret);
    EXPECT_EQ(tried.size(), 5U);
    EXPECT_EQ(login.result().errorCode, NG);
    EXPECT_EQ(ids(), ServerData{});
    EXPECT_FALSE(identity().Load());
}

TEST_F(ServerControllerTest, ASaveFromBeforeTheIdentityFileBringsItsIdsAlong) {
    ids().playerId = "000000007";
    ids().deviceId = "device";
    // The ids reach the identity file as the login starts, as no answer is given here.
    server().Login().Forget();
    EXPECT_EQ(identity().Load(), (DeviceIdentity{"000000007", "device"}));
    EXPECT_EQ(backend.logins.at(0).customId, "000000007");
    EXPECT_EQ(backend.logins.at(0).deviceSecret, "device");
    EXPECT_FALSE(backend.logins.at(0).createAccount);
}

TEST_F(ServerControllerTest, OnlyARefusalClearsTheStoredIds) {
    const std::pair<BackendReply<BackendLogin>, ResultCode> cases[] = {
        {BackendLogin{.playerId = "000000007"}, ResultCode::OK},
        {BackendError{BackendErrorCode::NotAuthenticated}, ResultCode::Reset},
        {BackendError{BackendErrorCode::TooManyAttempts}, ResultCode::NG},
        {Outage, ResultCode::NG},
    };
    for (const auto& [reply, expected] : cases) {
        server().Logout();
        ids() = {.playerId = "000000007", .deviceId = "mine"};
        const auto login = server().Login();
        Answer(backend.login, reply);
        EXPECT_EQ(login.result().resultCode, expected);
        EXPECT_EQ(login.result().isTakenAway(), expected == ResultCode::Reset);
        EXPECT_EQ(ids().playerId.empty(), expected == ResultCode::Reset);
        EXPECT_EQ(server().isLogin(), expected == ResultCode::OK);
    }
}

TEST_F(ServerControllerTest, LoadingOtherIdsEndsTheLogin) {
    LogIn();
    // An equal copy in a new object keeps the login, so it is the values that count; the same
    // player with another secret ends it.
    server().Load(std::make_shared<ServerData>(ids()));
    EXPECT_TRUE(server().isLogin());
    server().Load(std::make_shared<ServerData>(ServerData{.playerId = "000000007", .deviceId = "another"}));
    EXPECT_FALSE(server().isLogin());
}

TEST_F(ServerControllerTest, SendsNothingWhileLoggedOutOrOffline) {
    std::vector<ServerErrorCode> published;
    const auto listening = server().onFinishAliveMigration().Subscribe(
        [&](const auto& outcome) { published.push_back(outcome.errorCode); });
    // A call that is held back still publishes its outcome, so listeners are not left waiting:
    // first for want of a login, then for want of a network.
    server().AliveMigration().Forget();
    LogIn();
    device.online = false;
    server().AliveMigration().Forget();
    EXPECT_THAT(published, ElementsAre(NotLogin, InternetNotReacable));
    EXPECT_FALSE(backend.function);
}

TEST_F(ServerControllerTest, AnUndecodableReplyIsNgWithoutAResult) {
    LogIn();
    // The first byte after QX is a member count: QX03 promises three members and brings none, and
    // QX0200 promises two with a single byte behind it.
    for (const std::string reply : {"", "QXnonsense", "QX03", "QX0200"}) {
        const auto call = server().LoadUserData();
        EXPECT_EQ(backend.parameter, std::nullopt);
        Answer(backend.function, reply);
        EXPECT_EQ(call.result().errorCode, NG) << reply;
        EXPECT_FALSE(call.result().result);
    }
}

TEST_F(ServerControllerTest, HalvesARefusedChunkAndKeepsTheSmallerSize) {
    const auto upload = Upload(10);
    std::vector<size_t> sizes;
    while (backend.function) {
        sizes.push_back(SentIds().size());
        // Two refusals bring the size from 10 to 5 and, rounded down, to 2. It stays there, so
        // five chunks of 2 carry the 10 records.
        sizes.size() <= 2 ? Answer(backend.function, TooLarge) : Accept(SentIds());
    }
    EXPECT_THAT(sizes, ElementsAre(10, 5, 2, 2, 2, 2, 2));
    EXPECT_EQ(upload.result().errorCode, OK);
    EXPECT_EQ(queued(), 0U);
}

TEST_F(ServerControllerTest, ARecordThatBreaksTheRulesIsFoundAndKeptAsideWhileTheRestArrive) {
    const auto upload = Upload(8);
    const int refused = HeadOf(actionLog().GetLogListCopy().at(5)).logId;
    std::vector<size_t> sizes;
    while (backend.function) {
        const std::vector<int> sent = SentIds();
        sizes.push_back(sent.size());
        std::ranges::count(sent, refused) ? Accept({}, ProcessLogResultCode::RuleBroken) : Accept(sent);
    }
    // Records 1 to 8 are refused, 1 to 4 arrive, 5 to 8 and then 5 and 6 are refused, 5 arrives, 6
    // is refused alone and set aside, and 7 and 8 go together. Unlike a size refusal, a broken
    // rule does not hold later chunks at the smaller size.
    EXPECT_THAT(sizes, ElementsAre(8, 4, 4, 2, 1, 1, 2));
    EXPECT_EQ(upload.result().result->resultCode, ProcessLogResultCode::OK);
    EXPECT_EQ(queued(), 0U);
    ASSERT_EQ(actionLog().GetRefusedLogListCopy().size(), 1U);
    EXPECT_EQ(HeadOf(actionLog().GetRefusedLogListCopy()[0]).logId, refused);
}

TEST_F(ServerControllerTest, AnUploadSetsAsideEightRecordsAtMost) {
    const auto upload = Upload(10);
    while (backend.function) Accept({}, ProcessLogResultCode::RuleBroken);
    EXPECT_EQ(upload.result().result->resultCode, ProcessLogResultCode::RuleBroken);
    // After eight, the upload ends with the refusal as its verdict, and the other 10 - 8 = 2
    // records stay queued.
    EXPECT_EQ(actionLog().GetRefusedLogListCopy().size(), 8U);
    EXPECT_EQ(queued(), 2U);
}

// The handover uploads whenever it is asked, and the store's upload may still be looking for a refused record.
TEST_F(ServerControllerTest, ASecondUploadWaitsForTheOneUnderWay) {
    const auto first = Upload(4);
    const int refused = HeadOf(actionLog().GetLogListCopy().at(1)).logId;
    Accept({}, ProcessLogResultCode::RuleBroken);
    // Record 5 joins while the first upload is splitting its chunk, and is left to the second
    // upload.
    actionLog().AppendUpdateDataInt(LogDataId::StageNum, 4, LogAction::Debug);
    const auto second = server().ProcessLog();
    std::vector<std::vector<int>> calls;
    // The waiting upload needs frames to notice that the first has ended, so frames run whenever
    // no call is pending; the bound of 60 rounds keeps a stuck upload from hanging the test.
    for (int frame = 0; !second.isDone() && frame < 60; ++frame) {
        if (!backend.function) {
            Frames();
            continue;
        }
        const std::vector<int> sent = SentIds();
        calls.push_back(sent);
        std::ranges::count(sent, refused) ? Accept({}, ProcessLogResultCode::RuleBroken) : Accept(sent);
        if (!first.isDone()) EXPECT_FALSE(second.isDone());
    }
    EXPECT_THAT(calls,
                ElementsAre(ElementsAre(1, 2), ElementsAre(1), ElementsAre(2), ElementsAre(3, 4), ElementsAre(5)));
    EXPECT_EQ(first.result().result->resultCode, ProcessLogResultCode::OK);
    EXPECT_EQ(second.result().result->resultCode, ProcessLogResultCode::OK);
    EXPECT_EQ(actionLog().GetRefusedLogListCopy().size(), 1U);
    EXPECT_EQ(queued(), 0U);
}

TEST_F(ServerControllerTest, ASingleRecordThatIsTooLargeEndsTheUpload) {
    const auto upload = Upload(2);
    Answer(backend.function, TooLarge);
    // A chunk of one cannot be halved, so this second refusal is final and both records stay
    // queued.
    Answer(backend.function, TooLarge);
    EXPECT_EQ(upload.result().errorCode, NG);
    EXPECT_EQ(queued(), 2U);
}

// A handover's copy must hold the records after a clock's chunk: the upload goes on, and its verdict names the records
// that the game drops as it stops the hearts.
TEST_F(ServerControllerTest, KeepsUnnamedRecordsAndGoesOnPastAClockVerdict) {
    const auto upload = Upload(5);
    Answer(backend.function, TooLarge);
    // An OK reply that names record 1 out of 1 and 2: record 2 stays queued, yet the upload moves
    // on to 3 and 4 instead of sending it again.
    Answer(backend.function, "QX03000000000100000001000000FF");
    EXPECT_THAT(SentIds(), ElementsAre(3, 4));
    Accept({3, 4}, ProcessLogResultCode::InvalidTime);
    EXPECT_THAT(SentIds(), ElementsAre(5));
    Accept({5});
    ASSERT_TRUE(upload.isDone());
    EXPECT_EQ(upload.result().result->resultCode, ProcessLogResultCode::InvalidTime);
    // The clock's chunk is named, but not the accepted 1 and 5; the queue keeps 2, 3 and 4.
    EXPECT_THAT(upload.result().result->processedLogIdList.value(), ElementsAre(3, 4));
    EXPECT_EQ(queued(), 3U) << "the unnamed one, and the verdict's until the game stops the hearts";
}

// An upload that stops short after a clock's chunk, at the most records that it sets aside or at a failure, still gives
// the clock's verdict, for the store to stop the hearts at once; the records after it go with the next upload, and the
// clock's with them until the hearts have stopped.
TEST_F(ServerControllerTest, AnUploadThatStopsShortAfterAClockVerdictGivesIt) {
    const auto upload = Upload(10);
    // 10 halves to 5, 2 and 1, so the records now travel alone and a broken rule sets one aside
    // without a search: 2 to 9 go, which leaves 1 and 10.
    for (int halving = 0; halving < 3; ++halving) Answer(backend.function, TooLarge);
    Accept({1}, ProcessLogResultCode::InvalidTime);
    for (int refused = 0; refused < 8; ++refused) Accept({}, ProcessLogResultCode::RuleBroken);
    ASSERT_TRUE(upload.isDone());
    EXPECT_EQ(upload.result().result->resultCode, ProcessLogResultCode::InvalidTime);
    EXPECT_THAT(upload.result().result->processedLogIdList.value(), ElementsAre(1));
    EXPECT_EQ(queued(), 2U);

    const auto again = server().ProcessLog();
    // A new upload starts with a larger chunk again; the size of 1 is not carried over.
    EXPECT_THAT(SentIds(), ElementsAre(1, 10));
    Answer(backend.function, TooLarge);
    Accept({1}, ProcessLogResultCode::InvalidTime);
    // Record 10 is too large even alone, which ends the upload, but the clock's verdict outlives
    // the failure.
    Answer(backend.function, TooLarge);
    ASSERT_TRUE(again.isDone());
    EXPECT_EQ(again.result().result->resultCode, ProcessLogResultCode::InvalidTime);
    EXPECT_THAT(again.result().result->processedLogIdList.value(), ElementsAre(1));
    EXPECT_EQ(queued(), 2U);
}

// The game drops the whole log when it takes the back end's copy; until then the records go again with a later upload.
TEST_F(ServerControllerTest, AMalformedVerdictKeepsItsRecordsQueued) {
    const auto upload = Upload(3);
    Accept({1, 2, 3}, ProcessLogResultCode::InvalidOperation);
    EXPECT_EQ(upload.result().result->resultCode, ProcessLogResultCode::InvalidOperation);
    EXPECT_EQ(queued(), 3U);
}

// The game takes the back end's copy at a malformed record, and the records after it must be in that copy.
TEST_F(ServerControllerTest, AnUploadGoesOnPastAMalformedChunkAndKeepsItsVerdict) {
    const auto upload = Upload(4);
    Answer(backend.function, TooLarge);
    Accept({1, 2}, ProcessLogResultCode::InvalidOperation);
    EXPECT_THAT(SentIds(), ElementsAre(3, 4));
    Accept({3, 4});
    ASSERT_TRUE(upload.isDone());
    EXPECT_EQ(upload.result().result->resultCode, ProcessLogResultCode::InvalidOperation);
    // After a malformed chunk the list names the accepted records too, unlike after a clock's
    // chunk.
    EXPECT_THAT(upload.result().result->processedLogIdList.value(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(queued(), 2U) << "the malformed chunk's, until the copy is taken";
}

// A clock's chunk goes again until the game has stopped the hearts, and the copy that the game takes at a malformed one
// stops them as well: an upload that ended at it would never bring the copy the records after it.
TEST_F(ServerControllerTest, AnUploadGoesOnPastAClockChunkAfterAMalformedOne) {
    const auto upload = Upload(4);
    Answer(backend.function, TooLarge);
    Answer(backend.function, TooLarge);
    Accept({1}, ProcessLogResultCode::InvalidOperation);
    Accept({2}, ProcessLogResultCode::InvalidTime);
    while (backend.function) Accept(SentIds());
    ASSERT_TRUE(upload.isDone());
    EXPECT_EQ(upload.result().result->resultCode, ProcessLogResultCode::InvalidOperation);
    EXPECT_THAT(upload.result().result->processedLogIdList.value(), ElementsAre(1, 2, 3, 4));
    // Of the two records that were not accepted, one stays: behind a malformed chunk, a clock's
    // record leaves the queue instead of waiting for the hearts to stop.
    EXPECT_EQ(queued(), 1U);
}

TEST_F(ServerControllerTest, GivesUpOnAChunkAfterTwelveSecondsAndIgnoresItsLateAnswer) {
    const auto upload = Upload(1);
    Frames(11 * 60);
    EXPECT_FALSE(upload.isDone());
    // At 60 frames a second, 660 frames are 11 seconds, and 61 more make 721, one past the 720 of
    // twelve seconds.
    Frames(61);
    EXPECT_EQ(upload.result().errorCode, NG);
    // The old callback is still in its slot, but its answer must not take record 1 off the queue
    // once the upload has failed.
    Accept({1});
    EXPECT_EQ(queued(), 1U);
}

TEST_F(ServerControllerTest, OnlyAnUploadWithRecordsStartsTheTenMinuteGap) {
    EXPECT_EQ(Upload(0).result().errorCode, OK);
    EXPECT_TRUE(server().CanProcessLog());
    // The gap does not wait for an answer, as this upload gets none: 599 seconds are too few and
    // 600 suffice.
    Upload(1).Forget();
    clock.Advance(599s);
    EXPECT_FALSE(server().CanProcessLog());
    clock.Advance(1s);
    EXPECT_TRUE(server().CanProcessLog());
}

TEST_F(ServerControllerTest, CoinsPaidDuringAnUploadAreNotLostWithIt) {
    actionLog().AppendCustomerCoin(10, 1010, 10, LogAction::Customer);
    Upload(0).Forget();
    // The second payment gets three records of its own instead of being folded into those under
    // way, so accepting the first three leaves 3 queued.
    actionLog().AppendCustomerCoin(5, 1015, 15, LogAction::Customer);
    Accept(SentIds());
    EXPECT_EQ(queued(), 3U);
}

} // namespace
} // namespace Orlep
