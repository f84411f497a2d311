/*
 * Runs the game's server calls against a back end that lives in a database file, and checks what
 * the client sees when the input, the file or the lock on it is bad. Some tests go through the
 * client's server object and see its coarse error codes, others call a back-end function by name
 * to see the exact error. Several damage, remove or lock the file between calls and then check
 * that it was not recreated or overwritten and that the client kept its ids and unsent records.
 */
#include "game/Server/ILotteryMasterRepository.h"
#include "game/Server/IPresentDataRepository.h"
#include "tests/backend/BackendFixture.h"

#include <gmock/gmock.h>

namespace Orlep::Backend {
namespace {

using Engine::BackendErrorCode;
using ResultCode = LoginApi::Result::ResultCode;

struct EmbeddedBackendTest : BackendTest {
    // For a file that cannot be used: both calls must fail plainly, and the failed login must not
    // change the stored ids, or the player would lose the way back to the account.
    void ExpectOnlyNg() {
        const ServerData before = player.ids();
        EXPECT_EQ(player.Await(player.server().LoadUserData()).errorCode, ServerErrorCode::NG);
        EXPECT_EQ(player.LogIn().resultCode, ResultCode::NG);
        EXPECT_EQ(player.ids(), before);
    }

    // Calls a function by name and returns its error, or nullopt when it succeeded.
    static std::optional<BackendErrorCode> ErrorOf(Device& device, std::string name, WireText parameter) {
        const Engine::TaskSource<Engine::BackendReply<std::string>> answer;
        // The lambda holds a copy of the answer. The result set on that copy is awaited through
        // the local one, so the copies have to share their state.
        device.backend.ExecuteFunction(name, parameter, [answer](auto reply) { answer.SetResult(reply); });
        // The reply must not arrive inside the call itself; it comes only while Await runs.
        EXPECT_FALSE(answer.isDone());
        const auto reply = device.Await(answer.task());
        const auto* error = std::get_if<Engine::BackendError>(&reply);
        return error ? std::optional(error->code) : std::nullopt;
    }
};

TEST_F(EmbeddedBackendTest, ALoginBringsTheOffersAndThePlayersOwnPresents) {
    Database(path, Database::IfMissing::Fail)
        .Run("INSERT INTO user_data VALUES (?, 'PresentUser', '[{\"id\": 4}]')", player.ids().playerId);
    EXPECT_EQ(player.LogIn().resultCode, ResultCode::OK);

    const auto& presents = player.services.Get<IPresentDataRepository>();
    EXPECT_EQ(presents.Get(LogPresentType::User).at(0).id, 4);
    // The inserted row carries the player's id, so its present must not show up among those for
    // everybody.
    EXPECT_TRUE(presents.Get(LogPresentType::All).empty());
    EXPECT_TRUE(player.services.Get<ILotteryMasterRepository>().enable());
}

TEST_F(EmbeddedBackendTest, ACheckIsRefusedAndCreatesNoAccount) {
    // Asked twice, because a first check that stored the unknown id with this secret would let the
    // second one pass.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(player.Await(player.server().LoginCheck("000000001", std::string(64, 'd'))).isRefused());
    }
    EXPECT_FALSE(
        Database(path, Database::IfMissing::Fail).Exists("SELECT 1 FROM accounts WHERE player_id = ?", "000000001"));
}

TEST_F(EmbeddedBackendTest, RefusesBadCalls) {
    Device stranger(path, 2);
    EXPECT_EQ(ErrorOf(stranger, "LoadUserData", {}), BackendErrorCode::NotAuthenticated);
    // Title data is served without a login, unlike the user data above.
    EXPECT_TRUE(stranger.Await(stranger.server().GetTitleData()).result->contains("BargainMaster"));

    // 4 + 65,532 characters make 65,536, the longest parameter accepted; one more character is
    // refused.
    const std::string longest = "QX00" + std::string(65'532, '0');
    EXPECT_EQ(ErrorOf(player, "DeleteLog", longest), std::nullopt);
    EXPECT_EQ(ErrorOf(player, "DeleteLog", longest + "0"), BackendErrorCode::FunctionArgumentTooLarge);
    EXPECT_EQ(ErrorOf(player, "GiveMeCoins", {}), BackendErrorCode::FunctionNotFound);
    for (const WireText& parameter : {WireText(), {"QXFF"}, {"QX01FFFFFF7F"}}) {
        EXPECT_EQ(ErrorOf(player, "ProcessLog", parameter), BackendErrorCode::InvalidParams);
    }
}

TEST_F(EmbeddedBackendTest, ARefusedParameterLeavesEveryCheckInForce) {
    // 70,002 characters, over the limit of 65,536. The record sent next must still be checked for
    // its time, so the refusal may not leave the back end in a laxer state.
    EXPECT_EQ(ErrorOf(player, "ProcessLog", "QX" + std::string(70'000, '0')),
              BackendErrorCode::FunctionArgumentTooLarge);
    const LogItem ahead{
        {1, LogType::ConsumeItem, LogAction::PuzzleConsume, "2026-06-17T00:00:00Z"}, LogItemId::ItemBomb, 1, 2};
    EXPECT_EQ(player.Send({ahead}).resultCode, ProcessLogResultCode::InvalidTime);
}

TEST_F(EmbeddedBackendTest, ADamagedFileLetsTheGameStartAndIsNeverReplaced) {
    const std::string garbage(8192, 'x');
    // The temporary stream closes at the end of the statement, so the garbage is in the file
    // before the check reads it.
    std::ofstream(path) << garbage;
    EXPECT_NO_THROW(player.file.CheckAtStart());
    ExpectOnlyNg();
    EXPECT_EQ(Device(path, 2).LogIn().resultCode, ResultCode::NG);
    EXPECT_EQ(FileContent(), garbage);
}

TEST_F(EmbeddedBackendTest, ADamagedCopyIsNotAnsweredAsAnEmptyOne) {
    // A blob of one byte cannot be read as a copy. Answering it as an empty copy would look to the
    // client like an account without progress.
    Database(path, Database::IfMissing::Fail).Run("UPDATE accounts SET copy = x'00'");
    EXPECT_EQ(player.Await(player.server().LoadUserData()).errorCode, ServerErrorCode::NG);
}

TEST_F(EmbeddedBackendTest, ADeletedEmptiedOrSwappedFileStopsTheStart) {
    EXPECT_NO_THROW(player.file.CheckAtStart());
    const auto expectRefusal = [&] {
        EXPECT_THAT([&] { player.file.CheckAtStart(); },
                    testing::ThrowsMessage<WrongFileError>(testing::HasSubstr("--offline")));
        // Even if the game goes on after the refusal, a login must neither succeed nor drop the
        // player's id.
        player.LogIn();
        EXPECT_FALSE(player.server().isLogin());
        EXPECT_NE(player.ids().playerId, "");
    };

    std::filesystem::remove(path);
    expectRefusal();
    // The login inside expectRefusal must not have created a new file in place of the missing one.
    EXPECT_FALSE(std::filesystem::exists(path));

    // The braces matter: with parentheses this line would declare a variable named path instead of
    // creating an empty file.
    std::ofstream{path};
    expectRefusal();
    EXPECT_EQ(FileContent(), "");

    // Even a game with the very same seed makes a file that can be told apart.
    EXPECT_EQ(Device(path, 1).LogIn().resultCode, ResultCode::Create);
    expectRefusal();
}

TEST_F(EmbeddedBackendTest, ALockedFileFailsTheCallAndLosesNoRecord) {
    player.actionLog().AppendConsumeItem(LogItemId::ItemBomb, 1, 2, LogAction::PuzzleConsume);
    {
        Database otherGame(path, Database::IfMissing::Fail);
        // The open transaction keeps the upload from writing. The block ends before the second
        // upload so that the lock is released.
        otherGame.Begin();
        EXPECT_EQ(player.Upload().errorCode, ServerErrorCode::NG);
    }
    // The record was appended only once, so a count of 2 shows that the failed upload kept it for
    // this one.
    EXPECT_EQ(player.Upload().result->userData->itemSupportBomb, 2);
}

} // namespace
} // namespace Orlep::Backend
