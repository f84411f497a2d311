#pragma once

#include "backend/PlayerCopy.h"
#include "game/Server/IPresentDataRepository.h"

namespace Orlep {
class IBundleDataRepository;
struct Parameter;
} // namespace Orlep

namespace Orlep::Backend {

/// What the back end knows besides the player's copy, against which every record is held.
struct Knowledge {
    /// The game's, which dates its records.
    const Engine::IClock& clock;
    /// The latest time that a record may claim to come from, a little past the back end's own: one that claims a later
    /// one would stretch what it grants.
    Engine::UtcTime latest;
    /// The earliest time that a record counts at, well before the back end's own: a game may send what it did while
    /// it was offline, but one that dated each record a day after the last, from long ago, would open a day's quotas
    /// for every day that has not been counted.
    Engine::UtcTime earliest;
    /// How far the game's clock is behind the back end's own as it calls, or zero.
    Engine::TimeSpan behind{};
    const IBundleDataRepository& bundles;
    const Parameter& parameter;
    /// The presents on offer, for everybody and for this player alone.
    std::vector<PresentData> presentsForAll;
    std::vector<PresentData> presentsForUser;
    /// The back end's own time, which no game's clock moves.
    Engine::UtcTime ownTime;
};

/// When a record dated `time` counts: its day's quotas and stock, and whether a present is on offer. One dated before
/// the earliest by a game whose clock is that far behind, as a device's that lost its date, is as old as the game's
/// clock makes it: it counts that long before the back end's time, on a day of its own, where counting all such at the
/// earliest would put every day that the game played on one. Otherwise the records of a game that the back end can
/// date count on the days that the game counts them on.
inline Engine::UtcTime CountedAt(Engine::UtcTime time, const Knowledge& knowledge) {
    if (time < knowledge.earliest) time += knowledge.behind;
    return std::max(std::min(time, knowledge.latest), knowledge.earliest);
}

/// The local time that a record dated `time` counts at on a day's limits: in the zone that it was made in, as the game
/// counts its day, but for one dated too long before the back end's time to be placed, which goes on the day that the
/// ledger's run of such records has reached, and moves that run on. Raises `std::invalid_argument` for a zone that no
/// device has.
Engine::LocalTime CountedLocally(const LogBase& head, Engine::UtcTime time, Ledger& ledger, const Knowledge& knowledge);

/// Throws `BrokenRule` when `after`, which is `stated` (the copy as the game holds it) with `record` applied and its
/// counts made the back end's again, holds more than the back end can account for: coins, items, periods or hearts
/// that no bundle, present or reward of the record grants, a bundle bought beyond its stock, its price or the day's
/// quota, an item used that was not held, a present that was not offered or was taken before. Makes the periods of
/// `after` the back end's too, and brings its ledger up to date.
/// `local` is when it counts on a day's limits.
void HoldToClaims(const LogRecord& record, Engine::UtcTime time, Engine::LocalTime local, const PlayerCopy& before,
                  const PlayerCopy& stated, PlayerCopy& after, const Knowledge& knowledge);

} // namespace Orlep::Backend
