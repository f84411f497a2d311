/*
 * Counts failures per subject in one table row, which holds their number and the time of the first
 * one in the window. Both isClosed and CountFailure read it through Current, which ignores a row
 * that is too old or dated after now.
 */
#include "backend/Throttle.h"

#include "backend/Call.h"

namespace Orlep::Backend {

Throttle::Throttle(Database& database, std::string subject, Policy policy, Engine::UtcTime now)
    : m_Database(database), m_Subject(std::move(subject)), m_Policy(policy), m_Now(now) {}

bool Throttle::isClosed() const {
    const auto count = Current();
    return count && count->failures >= m_Policy.mostFailures;
}

void Throttle::CountFailure() {
    // Failures at ids that do not exist would otherwise pile up for good.
    m_Database.Run("DELETE FROM failed_attempts WHERE since < ?", ToTicks(m_Now - m_Policy.window));
    // The start is carried over, so further failures do not extend the window; with no current
    // count, this failure is stored as 1 from now.
    const Count count = Current().value_or(Count{0, m_Now});
    m_Database.Run("INSERT OR REPLACE INTO failed_attempts VALUES (?, ?, ?)", m_Subject, count.failures + 1,
                   ToTicks(count.since));
}

void Throttle::Clear() {
    m_Database.Run("DELETE FROM failed_attempts WHERE subject = ?", m_Subject);
}

void Throttle::ForgetAll(Database& database, std::string_view prefix) {
    // Compares the prefix literally, where LIKE would treat % and _ as wildcards.
    database.Run("DELETE FROM failed_attempts WHERE substr(subject, 1, length(?1)) = ?1", prefix);
}

std::optional<Throttle::Count> Throttle::Current() const {
    Rows rows = m_Database.Query("SELECT failures, since FROM failed_attempts WHERE subject = ?", m_Subject);
    if (!rows.Next()) return std::nullopt;
    const Count count{rows.Integer(0), FromTicks(rows.Integer(1))};
    if (m_Now - count.since > m_Policy.window || count.since > m_Now) return std::nullopt;
    return count;
}

} // namespace Orlep::Backend
