/*
 * Reads, advances and returns one stored time that never runs backwards.
 */
#include "backend/OwnClock.h"

#include "backend/Call.h"

namespace Orlep::Backend {

Engine::UtcTime OwnNow(Database& database, const Engine::IClock& system) {
    Rows rows = database.Query("SELECT latest FROM latest_time");
    const Engine::UtcTime latest = rows.Next() ? FromTicks(rows.Integer(0)) : Engine::UtcTime::Min();
    const Engine::UtcTime now = std::max(system.UtcNow(), latest);
    // A clock at or behind the stored time writes nothing; deleting first leaves one row for the
    // next read.
    if (now > latest) {
        database.Run("DELETE FROM latest_time");
        database.Run("INSERT INTO latest_time VALUES (?)", ToTicks(now));
    }
    return now;
}

} // namespace Orlep::Backend
