/*
 * Reads and writes one player's rows in the back end's database. An Account holds no cached state,
 * so each call goes to the tables again. The methods open no transaction themselves; a caller
 * whose steps must stand or fall together has to provide one. Stored data that cannot be decoded
 * is raised as SqliteError and never taken for an empty account.
 */
#include "backend/Account.h"

#include "backend/Secrets.h"
#include "backend/Throttle.h"
#include "game/Server/CloudRecords.h"

namespace Orlep::Backend {
namespace {

// Bytes that fail to decode are reported as damaged. Those that yield no copy, or one that encodes
// differently, fall through to the last throw.
UserDataDelivery DecodeStoredCopy(const Wire::Bytes& bytes) {
    try {
        auto copy = Wire::Decode<UserDataDelivery>(bytes);
        // A damaged member count would otherwise pass for a player who owns nothing.
        if (copy && Wire::Encode(*copy) == bytes) return std::move(*copy);
    } catch (const Wire::DecodeError& error) {
        throw SqliteError(std::string("a player's copy is damaged: ") + error.what());
    }
    throw SqliteError("a player's copy is incomplete");
}

Ledger DecodeLedger(const std::string& text) {
    try {
        return Ledger::Decode(text);
    } catch (const std::exception& error) {
        throw SqliteError(std::string("a player's ledger is damaged: ") + error.what());
    }
}

} // namespace

// The handover count tells sessions apart. One opened at count 2 is refused once HandOverTo has
// made it 3, since another device then holds the account.
Account Account::WritableBy(Database& database, const Session& session) {
    Account account(database, session.playerId);
    if (account.handovers() != session.handovers) {
        throw CallError(Engine::BackendErrorCode::NotAuthenticated, "The account has moved to another device");
    }
    return account;
}

bool Account::Exists() const {
    return m_Database.Exists("SELECT 1 FROM accounts WHERE player_id = ?", m_PlayerId);
}

// Columns not named here start with the table's defaults, which LoadCopy reads back.
void Account::Create(const UserDataDelivery& copy, const Wire::Bytes& secretDigest) {
    m_Database.Run("INSERT INTO accounts (player_id, copy) VALUES (?, ?)", m_PlayerId, Wire::Encode(copy));
    m_Database.Run("INSERT INTO device_secrets VALUES (?, ?)", m_PlayerId, secretDigest);
}

bool Account::IsHeldBy(const Wire::Bytes& secretDigest) const {
    Rows rows = m_Database.Query("SELECT digest FROM device_secrets WHERE player_id = ?", m_PlayerId);
    return rows.Next() && IsSameDigest(rows.Blob(0), secretDigest);
}

std::int64_t Account::handovers() const {
    return Row("SELECT handovers FROM accounts WHERE player_id = ?").Integer(0);
}

// The new digest replaces the old device's, and the raised count makes WritableBy refuse the
// sessions opened before.
void Account::HandOverTo(const Wire::Bytes& secretDigest) {
    m_Database.Run("INSERT OR REPLACE INTO device_secrets VALUES (?, ?)", m_PlayerId, secretDigest);
    m_Database.Run("UPDATE accounts SET handovers = handovers + 1 WHERE player_id = ?", m_PlayerId);
}

// A new table with rows by player needs its own deletion here, or they would outlive the account.
void Account::Delete() {
    for (const Sql deletion :
         {Sql("DELETE FROM accounts WHERE player_id = ?"), Sql("DELETE FROM user_data WHERE player_id = ?"),
          Sql("DELETE FROM device_secrets WHERE player_id = ?"), Sql("DELETE FROM log_records WHERE player_id = ?"),
          Sql("DELETE FROM handover_offers WHERE player_id = ?")}) {
        m_Database.Run(deletion, m_PlayerId);
    }
    Throttle::ForgetAll(m_Database, ThrottleSubject(m_PlayerId, ""));
}

std::optional<std::string> Account::UserData(const std::string& key) const {
    Rows rows = m_Database.Query("SELECT value FROM user_data WHERE player_id = ? AND key = ?", m_PlayerId, key);
    // A missing key gives nullopt, which differs from a stored empty text.
    return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

void Account::SetUserData(const std::string& key, const std::string& value) {
    m_Database.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", m_PlayerId, key, value);
}

PlayerCopy Account::LoadCopy() const {
    // Columns are read by position below, so the order here must match the indices, from 0 for
    // copy to 7 for ledger.
    const Rows row = Row("SELECT copy, collected_coin_at, daily_ad_stamina_at, free_coin_gained, free_coin_used, "
                         "paid_coin_gained, paid_coin_used, ledger FROM accounts WHERE player_id = ?");
    return {.data = DecodeStoredCopy(row.Blob(0)),
            .collectedCoinAt = FromTicks(row.Integer(1)),
            .dailyAdStaminaAt = FromTicks(row.Integer(2)),
            .freeCoins = {row.Integer(3), row.Integer(4)},
            .paidCoins = {row.Integer(5), row.Integer(6)},
            .ledger = DecodeLedger(row.Text(7))};
}

void Account::StoreCopy(const PlayerCopy& copy) {
    // The values are bound in the order of the question marks. In SQLite, an update that matches
    // no row is not an error.
    m_Database.Run(
        "UPDATE accounts SET copy = ?, collected_coin_at = ?, daily_ad_stamina_at = ?, free_coin_gained = ?, "
        "free_coin_used = ?, paid_coin_gained = ?, paid_coin_used = ?, ledger = ? WHERE player_id = ?",
        Wire::Encode(copy.data), ToTicks(copy.collectedCoinAt), ToTicks(copy.dailyAdStaminaAt), copy.freeCoins.gained,
        copy.freeCoins.used, copy.paidCoins.gained, copy.paidCoins.used, copy.ledger.Encode(), m_PlayerId);
}

// True only when the record is new: an ignored insert returns no row, so Exists finds nothing.
bool Account::StoreRecord(const LogRecord& record) {
    const Wire::Bytes bytes = Wire::Encode(record);
    return m_Database.Exists("INSERT OR IGNORE INTO log_records VALUES (?, ?, ?, ?) RETURNING 1", m_PlayerId,
                             HeadOf(record).logId, Digest(bytes), bytes);
}

void Account::DeleteRecords(int logId) {
    // Only the content is cleared. The row keeps its digest, so the same record sent again can
    // still be recognised.
    m_Database.Run("UPDATE log_records SET record = NULL WHERE player_id = ? AND log_id = ?", m_PlayerId, logId);
}

// The result already stands on its first row, so callers read columns without calling Next.
Rows Account::Row(Sql select) const {
    Rows rows = m_Database.Query(select, m_PlayerId);
    if (!rows.Next()) throw SqliteError("the player's account is gone");
    return rows;
}

} // namespace Orlep::Backend
