#pragma once

#include "backend/Sqlite.h"
#include "engine/Core/Time.h"

namespace Orlep::Backend {

/// Failed attempts at one subject, such as the logins of one id, since the start of their window.
inline constexpr Sql FailedAttemptsTable = R"sql(
CREATE TABLE IF NOT EXISTS failed_attempts (
    subject  TEXT PRIMARY KEY,
    failures INTEGER NOT NULL,
    since    INTEGER NOT NULL
);
)sql";

/// The subject of one kind of attempt at one account. All the subjects of an account begin with its id and a space.
inline std::string ThrottleSubject(const std::string& playerId, std::string_view kind) {
    return playerId + " " + std::string(kind);
}

/// Counts the failed attempts at one subject, such as the logins of one id, in the back-end file, so that all the games
/// that share it count together. Once too many have failed within the window, the next ones are refused unchecked
/// until the window has passed.
class Throttle {
public:
    struct Policy {
        int mostFailures;
        Engine::TimeSpan window;
    };

    Throttle(Database& database, std::string subject, Policy policy, Engine::UtcTime now);

    bool isClosed() const;
    void CountFailure();
    /// A success forgets the failures before it.
    void Clear();

    /// Forgets every subject whose name starts so: all that is counted of one account.
    static void ForgetAll(Database& database, std::string_view prefix);

private:
    struct Count {
        std::int64_t failures = 0;
        Engine::UtcTime since;
    };
    /// None once the window of the last failures has passed.
    std::optional<Count> Current() const;

    Database& m_Database;
    std::string m_Subject;
    Policy m_Policy;
    Engine::UtcTime m_Now;
};

} // namespace Orlep::Backend
