#include "backend/BackendFile.h"

#include "backend/Secrets.h"
#include "backend/Throttle.h"
#include "engine/Core/Format.h"
#include "engine/Services/IFileSystem.h"

#include "game/Server/CloudRecords.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace Orlep::Backend {
namespace {

constexpr Sql Schema = R"sql(
CREATE TABLE identity (id TEXT NOT NULL);

-- Times are ticks of 100 ns since the year 1, in UTC.
CREATE TABLE accounts (
    player_id           TEXT PRIMARY KEY,
    handovers           INTEGER NOT NULL DEFAULT 0,
    copy                BLOB NOT NULL,
    collected_coin_at   INTEGER NOT NULL DEFAULT 0,
    daily_ad_stamina_at INTEGER NOT NULL DEFAULT 0,
    free_coin_gained    INTEGER NOT NULL DEFAULT 0,
    free_coin_used      INTEGER NOT NULL DEFAULT 0,
    paid_coin_gained    INTEGER NOT NULL DEFAULT 0,
    paid_coin_used      INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE user_data (
    player_id TEXT NOT NULL,
    key       TEXT NOT NULL,
    value     TEXT NOT NULL,
    PRIMARY KEY (player_id, key)
);

-- Deleting a record keeps its digest, so that it still counts as applied.
CREATE TABLE log_records (
    player_id TEXT NOT NULL,
    log_id    INTEGER NOT NULL,
    digest    BLOB NOT NULL,
    record    BLOB,
    PRIMARY KEY (player_id, log_id, digest)
);

)sql";

/// What came after the first files. Each step can run again, so a file of any age ends up alike.
constexpr Sql Additions = R"sql(
-- The digest of the secret of the device that holds the account. The secret itself is never stored.
CREATE TABLE IF NOT EXISTS device_secrets (
    player_id TEXT PRIMARY KEY,
    digest    BLOB NOT NULL UNIQUE
);

-- device_digest: the digest of the secret of the device that offers its account.
CREATE TABLE IF NOT EXISTS handover_offers (
    player_id     TEXT NOT NULL,
    device_digest BLOB NOT NULL,
    salt          BLOB NOT NULL,
    password_hash BLOB NOT NULL,
    expires_at    INTEGER NOT NULL,
    taken         INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, device_digest)
);

)sql";

bool IsEmpty(Database& database) {
    return !database.Exists("SELECT 1 FROM sqlite_master");
}

/// Older files kept each device's id in the clear, among the user data and in the handover offers. The ids become
/// digests, and the offers, which live for minutes, start afresh.
void StoreDeviceIdsAsDigests(Database& database) {
    const bool isOld =
        database.Exists("SELECT 1 FROM sqlite_master WHERE name = 'handover_offers' AND sql LIKE '%device_id%'");
    if (isOld) database.Run("DROP TABLE handover_offers");
    database.RunScript(Additions);
    database.RunScript(FailedAttemptsTable);

    std::vector<std::pair<std::string, std::string>> devices;
    for (Rows rows = database.Query("SELECT player_id, value FROM user_data WHERE key = ?", UserDataKey::DeviceId);
         rows.Next();) {
        devices.emplace_back(rows.Text(0), rows.Text(1));
    }
    for (const auto& [playerId, deviceId] : devices) {
        database.Run("INSERT OR REPLACE INTO device_secrets VALUES (?, ?)", playerId, SecretDigest(deviceId));
    }
    database.Run("DELETE FROM user_data WHERE key = ?", UserDataKey::DeviceId);
}

bool IsUpToDate(Database& database) {
    return database.Exists("SELECT 1 FROM sqlite_master WHERE name = 'failed_attempts'");
}

/// What the back end counts of each player besides the copy, as JSON, and the latest time that it has seen. Older files
/// gain them empty.
void AddLedgersAndTheLatestTime(Database& database) {
    if (!database.Exists("SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'ledger'"))
        database.Run("ALTER TABLE accounts ADD COLUMN ledger TEXT NOT NULL DEFAULT ''");
    database.Run("CREATE TABLE IF NOT EXISTS latest_time (latest INTEGER NOT NULL)");
}

std::string ReadId(Database& database) {
    Rows rows = database.Query("SELECT id FROM identity");
    if (!rows.Next()) throw SqliteError("the file has no id");
    return rows.Text(0);
}

} // namespace

BackendFile::BackendFile(std::string path, const std::string& dataFolder, Engine::IFileSystem& files,
                         Database::Sync sync)
    : m_Path(std::filesystem::absolute(path)), m_IdPath(dataFolder + "/BackendId.txt"), m_Files(files), m_Sync(sync) {}

void BackendFile::CheckAtStart() const {
    try {
        if (const auto storedId = StoredId()) OpenKnown(*storedId);
    } catch (const SqliteError&) {
        // It may well be the right file. The game plays on, and its calls fail until the file can be read again.
        return;
    }
}

Database BackendFile::Begin() {
    const auto storedId = StoredId();
    return OpenKnown(storedId ? *storedId : Adopt());
}

std::optional<std::string> BackendFile::StoredId() const {
    if (!m_Files.Exists(m_IdPath)) return std::nullopt;
    return std::string(Engine::Trim(m_Files.Read(m_IdPath)));
}

Database BackendFile::OpenKnown(const std::string& storedId) const {
    std::error_code ignored;
    if (!std::filesystem::exists(m_Path, ignored)) Refuse("is missing");

    Database database(m_Path, Database::IfMissing::Fail, m_Sync);
    database.Begin();
    if (IsEmpty(database)) Refuse("is empty");
    if (ReadId(database) != storedId) Refuse("is not the one that this data folder plays with");
    if (!IsUpToDate(database)) {
        StoreDeviceIdsAsDigests(database);
        // Older games made the file readable by everybody. What it holds now is for its owner alone, as in a new one.
        std::filesystem::permissions(m_Path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     ignored);
    }
    AddLedgersAndTheLatestTime(database);
    return database;
}

std::string BackendFile::Adopt() {
    CreateForOwnerOnly();
    Database database(m_Path, Database::IfMissing::Fail, m_Sync);
    database.Begin();
    if (IsEmpty(database)) {
        database.RunScript(Schema);
        database.RunScript(Additions);
        database.RunScript(FailedAttemptsTable);
        database.Run("INSERT INTO identity VALUES (?)", NewFileId());
    }
    std::string id = ReadId(database);
    database.Commit();
    m_Files.WriteAtomically(m_IdPath, id + "\n");
    return id;
}

void BackendFile::CreateForOwnerOnly() const {
    // SQLite would create the file with the process's default permissions, and gives its journals the file's own.
    const int descriptor = ::open(m_Path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw SqliteError(Engine::Format("cannot create {0}: {1}", m_Path, std::strerror(errno)));
    ::close(descriptor);
}

void BackendFile::Refuse(std::string_view problem) const {
    throw WrongFileError(Engine::Format("The back-end file \"{0}\" {1}. Name the right file with --backend, play with "
                                        "--offline, or start anew in another folder with --data-dir.",
                                        m_Path, problem));
}

} // namespace Orlep::Backend
