#pragma once

#include "backend/PlayerCopy.h"

#include <map>

namespace Orlep::Backend {

// A record states the totals that the game holds after it. Those are the copy's own until the back end refuses a
// record, whose gain the game keeps aside and goes on holding: from then on each record is read for what it changes,
// and the copy changes by that much.

/// The copy as the game holds it: with the counts and the ends of periods that it has stated in place of the copy's.
PlayerCopy AsStated(const PlayerCopy& copy);

/// Makes the counts of `after`, the game's copy `stated` with a record applied, the back end's again, from `own`: each
/// changes by what the record changed it by. Keeps in the ledger what the game now holds where that differs. Throws
/// `BrokenRule` at a count that falls below nothing.
void KeepOwnCounts(const PlayerCopy& own, const PlayerCopy& stated, PlayerCopy& after);

/// Makes the periods of `after` the back end's again, from `own`: a period that the record dated `time` makes longer,
/// by what it adds to the game's end, or by at least what it was `granted` (in seconds) where the game has moved its
/// end back, runs that much longer from its end in `own` or from `start`, whichever is later. Keeps in the ledger when
/// the game's end where that differs.
void KeepOwnPeriods(const PlayerCopy& own, const PlayerCopy& stated, PlayerCopy& after,
                    const std::map<LogItemId, std::int64_t>& granted, Engine::UtcTime time, Engine::UtcTime start,
                    const Engine::IClock& clock);

/// Keeps in the ledger of `own` what the game holds in `after`, its copy with a refused record applied.
void NoteStatedTotals(PlayerCopy& own, const PlayerCopy& after, const Engine::IClock& clock);

} // namespace Orlep::Backend
