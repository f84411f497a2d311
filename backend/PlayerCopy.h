#pragma once

#include "backend/Ledger.h"
#include "engine/Core/Time.h"
#include "game/Server/LogRecords.h"

namespace Orlep {
class IBundleDataRepository;
}

namespace Orlep::Backend {

struct Knowledge;

/// A well-formed record that the game could not have written: a balance below zero, a stage that goes back or
/// jumps, or a gain that the back end cannot account for.
class BrokenRule : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The summed rises and falls of a balance.
struct CoinFlow {
    std::int64_t gained = 0;
    std::int64_t used = 0;
};

/// All that the back end knows of a player's game.
struct PlayerCopy {
    UserDataDelivery data;
    /// The times of the last records of the two members that start afresh each game day.
    Engine::UtcTime collectedCoinAt;
    Engine::UtcTime dailyAdStaminaAt;
    CoinFlow freeCoins;
    CoinFlow paidCoins;
    Ledger ledger;

    static PlayerCopy OfNewPlayer(const Engine::IClock& clock, const IBundleDataRepository& bundles);

    /// The copy as it is answered. A game dates the save that it builds from this now, and would miss a day's reset
    /// that has happened since the last record, so that reset is made here.
    UserDataDelivery Deliver(const Engine::IClock& clock) const;

    /// False, with nothing changed, for a record that holds an unknown id or a malformed time or value. Throws
    /// `BrokenRule`, with nothing changed, for one that breaks the rules or claims more than it can be granted. A total
    /// may fall short of what the records add up to, as after a debug menu, but never exceed it. Where the game holds
    /// otherwise than the copy, after a record that was refused, the copy changes by what the record changes.
    bool Apply(const LogRecord& record, const Knowledge& knowledge);
    /// Keeps what the game holds after `record`, which was refused and which the game keeps aside, so that the records
    /// after it are read for what they change.
    void NoteRefused(const LogRecord& record, const Knowledge& knowledge);
};

/// None for a text that is no server time.
std::optional<Engine::UtcTime> ParseTime(const WireText& text, const Engine::IClock& clock);

/// How far the zone that the game made the record in was ahead of universal time, or none for a record from before
/// records said. Raises `std::invalid_argument` for an offset that no zone has.
std::optional<Engine::TimeSpan> ZoneOffsetOf(const LogBase& head);

/// The local time of a record that counts at `counted`, by which its day's limits are counted: in the zone that the
/// game made it in, as the game counts its own day, or in the zone that the game calls from when the record does not
/// say, or the nearest that a country keeps.
Engine::LocalTime LocalTimeOf(const LogBase& head, Engine::UtcTime counted, const Engine::IClock& clock);

} // namespace Orlep::Backend
