#include "backend/Sqlite.h"

#include <sqlite3.h>

namespace Orlep::Backend {
namespace {

/// Another game holds the lock only for the length of one call.
constexpr int LockWaitMilliseconds = 1000;

/// SQLite's own wait tries ever more rarely, and would miss the short gaps between a busy game's calls.
int WaitForLock(void* /*context*/, int triesSoFar) {
    if (triesSoFar >= LockWaitMilliseconds) return 0;
    sqlite3_sleep(1);
    return 1;
}

} // namespace

Rows::Rows(sqlite3* database, Sql sql) : m_Database(database), m_Statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database, sql.text, -1, &statement, nullptr));
    m_Statement.reset(statement);
}

bool Rows::Next() {
    const int status = sqlite3_step(m_Statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
    return status == SQLITE_ROW;
}

std::int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(m_Statement.get(), column);
}

std::string Rows::Text(int column) const {
    const auto bytes = Blob(column);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> Rows::Blob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_Statement.get(), column));
    return {data, data + sqlite3_column_bytes(m_Statement.get(), column)};
}

void Rows::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(m_Statement.get(), index, value));
}

void Rows::Bind(int index, std::string_view text) {
    // A null pointer would bind NULL in place of the empty text.
    const char* data = text.empty() ? "" : text.data();
    Check(sqlite3_bind_text64(m_Statement.get(), index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(int index, std::span<const std::uint8_t> blob) {
    Check(sqlite3_bind_blob64(m_Statement.get(), index, blob.data(), blob.size(), SQLITE_TRANSIENT));
}

void Rows::Check(int status) const {
    if (status != SQLITE_OK) throw SqliteError(sqlite3_errmsg(m_Database));
}

Database::Database(const std::string& path, IfMissing ifMissing, Sync sync) : m_Handle(nullptr, sqlite3_close_v2) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (ifMissing == IfMissing::Create ? SQLITE_OPEN_CREATE : 0);
    const int status = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    m_Handle.reset(handle);
    if (status != SQLITE_OK) throw SqliteError(sqlite3_errstr(status));

    sqlite3_busy_handler(handle, WaitForLock, nullptr);
    if (sync == Sync::EachCommit)
        Run("PRAGMA synchronous = EXTRA");
    else
        Run("PRAGMA synchronous = OFF");
    // What is deleted is overwritten too, so that a deleted account leaves nothing in the file's free pages, however
    // the library was built.
    Run("PRAGMA secure_delete = ON");
}

void Database::RunScript(Sql sql) {
    if (sqlite3_exec(m_Handle.get(), sql.text, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw SqliteError(sqlite3_errmsg(m_Handle.get()));
    }
}

} // namespace Orlep::Backend
