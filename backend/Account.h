#pragma once

#include "backend/Call.h"

namespace Orlep::Backend {

/// One player's rows in the back-end file.
class Account {
public:
    Account(Database& database, std::string playerId) : m_Database(database), m_PlayerId(std::move(playerId)) {}

    /// The logged-in player's account, for writing. A login from before the last handover is refused.
    static Account WritableBy(Database& database, const Session& session);

    bool Exists() const;
    /// For the device whose secret has this digest.
    void Create(const UserDataDelivery& copy, const Wire::Bytes& secretDigest);
    /// Whether the device whose secret has this digest holds the account. False for an account that does not exist.
    bool IsHeldBy(const Wire::Bytes& secretDigest) const;

    std::int64_t handovers() const;
    void HandOverTo(const Wire::Bytes& secretDigest);
    /// Removes every row of the player's: the copy, the user data, the secret, the log, the offers and the throttles.
    void Delete();

    std::optional<std::string> UserData(const std::string& key) const;
    void SetUserData(const std::string& key, const std::string& value);

    PlayerCopy LoadCopy() const;
    void StoreCopy(const PlayerCopy& copy);

    /// False for a record that was stored before. The id alone cannot tell: after a kill a game reuses ids.
    bool StoreRecord(const LogRecord& record);
    void DeleteRecords(int logId);

private:
    Rows Row(Sql select) const;

    Database& m_Database;
    std::string m_PlayerId;
};

} // namespace Orlep::Backend
