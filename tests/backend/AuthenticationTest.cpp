/*
 * Checks which logins and writes the back end accepts when a game sends whatever it likes. Two
 * devices share one file: the fixture's player owns an account, and a second device sends raw
 * requests, often under the player's id. Answer turns a callback into a reply by running the
 * second device's loop, and LogInAs and Write build on it. Some tests also read or change the file
 * directly. Failed logins add up, ten of them closing an id to wrong secrets, so the number of
 * tries in a test matters.
 */
#include "backend/Account.h"
#include "backend/Secrets.h"
#include "tests/backend/BackendFixture.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace Orlep::Backend {
namespace {

using namespace std::chrono_literals;
using Engine::BackendErrorCode;
using Engine::BackendLogin;
using Engine::BackendLoginRequest;
using ResultCode = LoginApi::Result::ResultCode;

/// A game that speaks to the back end as it likes: it can name any id, and write anything.
struct AuthenticationTest : BackendTest {
    Device attacker{path, 2};
    std::string victimId = player.ids().playerId;
    std::string victimSecret = player.ids().deviceId;

    AuthenticationTest() { attacker.LogIn(); }

    // Callers name T, as it cannot be deduced from `send`. The callback captures a copy of the
    // source, so it can still complete the task after `send` has returned.
    template <typename T>
    Engine::BackendReply<T> Answer(auto send) {
        const Engine::TaskSource<Engine::BackendReply<T>> answer;
        send([answer](Engine::BackendReply<T> reply) { answer.SetResult(std::move(reply)); });
        return attacker.Await(answer.task());
    }

    Engine::BackendReply<BackendLogin> LogInAs(std::string id, std::string secret, bool create = false) {
        // deviceId is among the keys asked for, so its absence from a successful reply shows that
        // it was withheld and not merely left unasked.
        BackendLoginRequest request{id, secret, create, {"deviceId", "termLanguage", "PresentUser"}};
        return Answer<BackendLogin>([&](auto done) { attacker.backend.Login(request, done); });
    }

    std::optional<BackendErrorCode> Write(Engine::BackendData data) {
        const auto reply = Answer<Engine::UserDataWritten>(
            [&](auto done) { attacker.backend.UpdateUserData(data, Engine::UserDataPermission::Public, done); });
        const auto* error = std::get_if<Engine::BackendError>(&reply);
        return error ? std::optional(error->code) : std::nullopt;
    }

    // Returns a copy, since a pointer into the reply would dangle when the reply is a temporary,
    // as in ErrorOf(LogInAs(...)).
    static std::optional<Engine::BackendError> ErrorOf(const Engine::BackendReply<BackendLogin>& reply) {
        const auto* error = std::get_if<Engine::BackendError>(&reply);
        return error ? std::optional(*error) : std::nullopt;
    }
};

TEST_F(AuthenticationTest, TheIdThatTheTitleShowsOpensNoAccount) {
    for (const std::string& secret : {std::string(), std::string("device"), std::string(64, '0')}) {
        const auto refusal = ErrorOf(LogInAs(victimId, secret));
        ASSERT_TRUE(refusal) << secret;
        EXPECT_EQ(refusal->code, BackendErrorCode::NotAuthenticated);
    }
    // The fourth wrong try for this id, still under the ten that close it, so the refusal is
    // NotAuthenticated and not TooManyAttempts.
    EXPECT_EQ(ErrorOf(LogInAs(victimId, "", true))->code, BackendErrorCode::NotAuthenticated)
        << "asking to create an account under an id that exists";
    EXPECT_EQ(player.LogIn().resultCode, ResultCode::OK) << "the victim is not reset";
}

TEST_F(AuthenticationTest, AnUnknownIdAndAWrongSecretGetTheSameAnswer) {
    const auto wrongSecret = ErrorOf(LogInAs(victimId, std::string(64, '0')));
    // Each id is tried once. The last one would match every row if it were pasted into a query as
    // text, so it has to be handled as a plain id.
    for (const std::string id : {"000000000", "999999999", "", "' OR 1=1 --"}) {
        const auto unknownId = ErrorOf(LogInAs(id, std::string(64, '0')));
        ASSERT_TRUE(unknownId);
        EXPECT_EQ(unknownId->code, wrongSecret->code) << id;
        EXPECT_EQ(unknownId->message, wrongSecret->message) << id;
    }
}

TEST_F(AuthenticationTest, ALoginNeverAnswersTheSecret) {
    const auto login = std::get<BackendLogin>(LogInAs(victimId, victimSecret));
    EXPECT_EQ(login.playerId, victimId);
    EXPECT_FALSE(login.userData.contains("deviceId"));
    for (const auto& [key, value] : login.userData) EXPECT_THAT(value, testing::Not(testing::HasSubstr(victimSecret)));
    EXPECT_EQ(FileContent().find(victimSecret), std::string::npos) << "only a digest is stored";
}

TEST_F(AuthenticationTest, AGameWritesOnlyItsOwnKeys) {
    const std::string present = R"([{"id": 1, "items": [{"itemId": 1, "amount": 999999}]}])";
    EXPECT_EQ(Write({{"PresentUser", present}}), BackendErrorCode::InvalidParams);
    EXPECT_EQ(Write({{"deviceId", std::string(64, 'a')}}), BackendErrorCode::InvalidParams);
    EXPECT_EQ(Write({{"termLanguage", std::string(65, 'a')}}), BackendErrorCode::InvalidParams);
    EXPECT_EQ(Write({{"termLanguage", "ja"}}), std::nullopt);

    Database file(path, Database::IfMissing::Fail);
    EXPECT_FALSE(Account(file, attacker.ids().playerId).UserData("PresentUser"));
    EXPECT_EQ(Account(file, attacker.ids().playerId).UserData("termLanguage"), "ja");
    // The device still logs in with its old secret, so the refused deviceId did not replace it.
    EXPECT_EQ(attacker.LogIn().resultCode, ResultCode::OK);
}

TEST_F(AuthenticationTest, FailedLoginsCloseTheAccountToTriesButNotToItsOwner) {
    for (int failure = 0; failure < 10; ++failure) LogInAs(victimId, std::string(64, '0'));
    // Ten failures are in, so from here even a secret not tried before is answered with
    // TooManyAttempts.
    for (const std::string& secret : {std::string(64, '0'), std::string(64, '1'), std::string()}) {
        EXPECT_EQ(ErrorOf(LogInAs(victimId, secret))->code, BackendErrorCode::TooManyAttempts) << secret;
    }
    EXPECT_EQ(player.LogIn().resultCode, ResultCode::OK) << "whoever repeats wrong secrets keeps nobody out";
    EXPECT_EQ(player.ids().playerId, victimId);

    EXPECT_FALSE(ErrorOf(LogInAs(victimId, victimSecret)));
    EXPECT_EQ(ErrorOf(LogInAs(victimId, std::string(64, '0')))->code, BackendErrorCode::NotAuthenticated)
        << "the owner's login starts the count afresh";
    for (int failure = 0; failure < 10; ++failure) LogInAs(victimId, std::string(64, '0'));
    // The clock given to the second device's back end, and not the game's own, measures the
    // window.
    attacker.systemClock.Advance(11min);
    EXPECT_EQ(ErrorOf(LogInAs(victimId, std::string(64, '0')))->code, BackendErrorCode::NotAuthenticated)
        << "the window has passed";
}

TEST_F(AuthenticationTest, AWrongCheckCountsAlikeForIdsThatDoNotExist) {
    for (int failure = 0; failure < 10; ++failure) LogInAs("000000000", std::string(64, '0'));
    EXPECT_EQ(ErrorOf(LogInAs("000000000", std::string(64, '0')))->code, BackendErrorCode::TooManyAttempts);
}

TEST_F(AuthenticationTest, EveryCallAsksWhetherTheDeviceStillHoldsTheAccount) {
    // The player is already logged in when the digest changes in the file, so the refusal shows
    // that the secret is compared again at the call and not only at login.
    Database(path, Database::IfMissing::Fail)
        .Run("UPDATE device_secrets SET digest = ? WHERE player_id = ?", SecretDigest(std::string(64, 'z')), victimId);
    EXPECT_EQ(player.Await(player.server().LoadUserData()).error->code, BackendErrorCode::NotAuthenticated);
}

TEST_F(AuthenticationTest, TheFileIsForItsOwnerAlone) {
    struct stat status{};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // The mask drops the file type and leaves the permissions: 0600 lets the owner read and write
    // and gives others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600);
}

TEST_F(AuthenticationTest, AnOlderFileKeepsItsAccountsAndLosesTheIdsInTheClear) {
    const std::string legacyId = "000000123";
    const std::string legacySecret = "0123456789abcdef0123456789abcdef";
    {
        Database file(path, Database::IfMissing::Fail);
        file.RunScript(R"sql(
            DROP TABLE device_secrets; DROP TABLE failed_attempts; DROP TABLE handover_offers;
            CREATE TABLE handover_offers (player_id TEXT NOT NULL, device_id TEXT NOT NULL, salt BLOB NOT NULL,
                password_hash BLOB NOT NULL, expires_at INTEGER NOT NULL, taken INTEGER NOT NULL DEFAULT 0,
                PRIMARY KEY (player_id, device_id));
        )sql");
        file.Run("INSERT INTO accounts (player_id, copy) SELECT ?, copy FROM accounts LIMIT 1", legacyId);
        file.Run("INSERT INTO user_data VALUES (?, 'deviceId', ?)", legacyId, legacySecret);
        // The old secret now stands in two tables, user_data and handover_offers, and has to leave
        // both.
        file.Run("INSERT INTO handover_offers VALUES (?, ?, x'00', x'00', 0, 0)", legacyId, legacySecret);
    }
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_FALSE(ErrorOf(LogInAs(legacyId, legacySecret)));
    struct stat status{};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600) << "an older game made it readable by everybody";
    EXPECT_EQ(ErrorOf(LogInAs(legacyId, std::string(32, '0')))->code, BackendErrorCode::NotAuthenticated);
    // Searches raw bytes, not rows: SQLite can leave a deleted row's bytes in its pages, so
    // deleting alone might not pass.
    EXPECT_EQ(FileContent().find(legacySecret), std::string::npos);
}

} // namespace
} // namespace Orlep::Backend
