#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Orlep::Backend {

class SqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// SQL text that is known when the program is compiled. Values can therefore only ever be bound, never pasted in.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// A statement with its values bound, and the row it stands on.
class Rows {
public:
    /// Runs on to the next row; false when there is none.
    bool Next();

    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    std::vector<std::uint8_t> Blob(int column) const;

private:
    friend class Database;

    Rows(sqlite3* database, Sql sql);
    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view text);
    void Bind(int index, std::span<const std::uint8_t> blob);
    void Check(int status) const;

    sqlite3* m_Database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_Statement;
};

/// A connection to a database file. Closing it rolls back whatever was not committed. Every failure is a `SqliteError`.
class Database {
public:
    enum class IfMissing { Fail, Create };
    /// Whether a commit waits until the disk holds it. Without, it survives a kill of the process, which has handed it
    /// to the system, but not a crash of the system.
    enum class Sync { EachCommit, Never };

    Database(const std::string& path, IfMissing ifMissing, Sync sync = Sync::EachCommit);

    /// Takes the write lock at once, so that two processes queue up instead of both reading and then colliding.
    void Begin() { Run("BEGIN IMMEDIATE"); }
    /// Returns when the changes are on the disk, or with the system for a file that is never synced.
    void Commit() { Run("COMMIT"); }

    Rows Query(Sql sql, const auto&... values) {
        Rows rows(m_Handle.get(), sql);
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    void Run(Sql sql, const auto&... values) { Query(sql, values...).Next(); }
    bool Exists(Sql sql, const auto&... values) { return Query(sql, values...).Next(); }

    /// Several statements without values.
    void RunScript(Sql sql);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Handle;
};

} // namespace Orlep::Backend
