/*
 * Checks that deleting an account removes the player's rows and bytes from the database file while
 * a second account stays as it was. The fixture fills the file through ordinary client calls plus
 * one direct insert, and a helper then reads the file on its own connection to see which tables
 * still mention an id. Deletion takes two steps: a reset on the client empties the current ids and
 * keeps them as waiting, and settling asks the back end to delete that account and clears the
 * waiting ids once it is done.
 */
#include "tests/backend/BackendFixture.h"

#include <gmock/gmock.h>

namespace Orlep::Backend {
namespace {

using ResultCode = LoginApi::Result::ResultCode;

/// A player who has played, offered the account and failed a login: a row in every table.
struct DeletionTest : BackendTest {
    Device other{path, 2};
    // A copy, because ResetAccount empties the id in player.ids() while the tests still need it to
    // look for leftovers.
    std::string playerId = player.ids().playerId;

    DeletionTest() {
        other.LogIn();
        player.actionLog().AppendUpdateDataInt(LogDataId::StageNum, 2, LogAction::PuzzleClear);
        player.Upload();
        player.ids().termConfirmLanguage = "ja";
        player.Await(player.server().UpdateData());
        player.Await(player.server().PrepareMigration());
        Database(path, Database::IfMissing::Fail)
            .Run("INSERT INTO user_data VALUES (?, 'PresentUser', '[]')", playerId);
        other.Await(LoginApi(other.channel()).Request(playerId, std::string(64, '0'), false));
        // The failed login above went over this device's channel with the player's id, so the
        // device logs in with its own ids again before a test starts.
        other.LogIn();
    }

    /// The rows of each table that belong to the player. A table that this test does not know fails it.
    std::map<std::string, std::int64_t> RowsOf(const std::string& id) {
        Database file(path, Database::IfMissing::Fail);
        std::vector<std::string> tables;
        for (Rows rows = file.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"); rows.Next();)
            tables.push_back(rows.Text(0));
        // The query sorts by name, so the list must stay in alphabetical order. A new table fails
        // here until someone decides whether it holds player rows and needs a line in the map
        // below.
        EXPECT_THAT(tables, testing::ElementsAre("accounts", "device_secrets", "failed_attempts", "handover_offers",
                                                 "identity", "latest_time", "log_records", "user_data"));
        // Gives 1 for one row or many, so a total of 6 means that each of the six tables has at
        // least one row, not that there are six rows.
        const auto count = [&](Sql sql) { return file.Query(sql, id).Next() ? 1 : 0; };
        // The tables identity and latest_time are not looked up by player. A failed attempt has no
        // player_id column to match here: its subject starts with the id and a space, hence the
        // LIKE pattern.
        return {
            {"accounts", count("SELECT 1 FROM accounts WHERE player_id = ?")},
            {"device_secrets", count("SELECT 1 FROM device_secrets WHERE player_id = ?")},
            {"failed_attempts", count("SELECT 1 FROM failed_attempts WHERE subject LIKE ? || ' %'")},
            {"handover_offers", count("SELECT 1 FROM handover_offers WHERE player_id = ?")},
            {"log_records", count("SELECT 1 FROM log_records WHERE player_id = ?")},
            {"user_data", count("SELECT 1 FROM user_data WHERE player_id = ?")},
        };
    }

    static std::int64_t Total(const std::map<std::string, std::int64_t>& rows) {
        std::int64_t total = 0;
        for (const auto& [table, count] : rows) total += count;
        return total;
    }
};

TEST_F(DeletionTest, LeavesNothingOfTheAccountAndAllOfTheOthers) {
    ASSERT_EQ(Total(RowsOf(playerId)), 6) << "the player has a row in every table";
    const auto othersBefore = RowsOf(other.ids().playerId);

    player.server().ResetAccount(true);
    EXPECT_TRUE(player.Await(player.server().SettleDeletion()));
    EXPECT_EQ(Total(RowsOf(playerId)), 0);
    // SQLite can leave the bytes of deleted rows in free pages, which no query shows, so the raw
    // file is searched as well.
    EXPECT_EQ(FileContent().find(playerId), std::string::npos) << "the freed pages keep no trace of it either";
    EXPECT_EQ(RowsOf(other.ids().playerId), othersBefore);
    EXPECT_EQ(player.ids().deletingPlayerId, "");
    EXPECT_FALSE(player.server().isLogin());
    // OK rather than Create shows that the other device found its old account.
    EXPECT_EQ(other.LogIn().resultCode, ResultCode::OK);
}

TEST_F(DeletionTest, IsTriedAgainUntilTheBackEndHasDoneIt) {
    const std::string secret = player.ids().deviceId;
    player.server().ResetAccount(true);
    EXPECT_EQ(player.ids().playerId, "");

    player.device.online = false;
    // False keeps the waiting ids, so a later call can try again with the same id and secret.
    EXPECT_FALSE(player.Await(player.server().SettleDeletion()));
    EXPECT_EQ(player.ids().deletingPlayerId, playerId);
    EXPECT_EQ(player.ids().deletingDeviceId, secret);
    EXPECT_EQ(Total(RowsOf(playerId)), 6);

    player.device.online = true;
    EXPECT_TRUE(player.Await(player.server().SettleDeletion()));
    EXPECT_EQ(Total(RowsOf(playerId)), 0);

    // An attempt whose answer was lost leaves ids that the back end refuses: that, too, is done.
    player.ids().deletingPlayerId = playerId;
    // Puts back what a client would still hold if the deletion went through but its answer never
    // arrived. The account is already gone at this point.
    player.ids().deletingDeviceId = secret;
    EXPECT_TRUE(player.Await(player.server().SettleDeletion()));
    EXPECT_EQ(Total(RowsOf(playerId)), 0) << "a login of the deleted id leaves no row either";
    EXPECT_EQ(FileContent().find(playerId), std::string::npos);
    // False therefore has two meanings, a failed attempt and nothing to delete. The waiting ids
    // tell them apart.
    EXPECT_FALSE(player.Await(player.server().SettleDeletion())) << "nothing is waiting";
}

} // namespace
} // namespace Orlep::Backend
