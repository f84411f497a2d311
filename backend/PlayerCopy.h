#pragma once

#include "engine/Core/Time.h"
#include "game/Server/LogRecords.h"

namespace Orlep {
class IBundleDataRepository;
}

namespace Orlep::Backend {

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

    static PlayerCopy OfNewPlayer(const Engine::IClock& clock, const IBundleDataRepository& bundles);

    /// The copy as it is answered. A game dates the save that it builds from this now, and would miss a day's reset
    /// that has happened since the last record, so that reset is made here.
    UserDataDelivery Deliver(const Engine::IClock& clock) const;

    /// False, with nothing changed, for a record that holds an unknown id or a malformed time or value.
    /// Totals are taken as they come: an honest kill or a debug menu leaves them not adding up.
    bool Apply(const LogRecord& record, const Engine::IClock& clock, const IBundleDataRepository& bundles);
};

/// None for a text that is no server time.
std::optional<Engine::UtcTime> ParseTime(const WireText& text, const Engine::IClock& clock);

} // namespace Orlep::Backend
