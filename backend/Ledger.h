#pragma once

#include "engine/Core/Time.h"
#include "game/Data/LogIds.h"

#include <map>
#include <string>
#include <vector>

namespace Orlep::Backend {

/// How much of something one game day has seen. The day is the local time of its 05:00 start, in ticks, by the zone
/// that the record which opened it was made in.
struct DailyCount {
    std::int64_t day = 0;
    std::int64_t count = 0;

    /// The count of the game day that `time` lies in, or of a later one that has been counted, once `added` more is
    /// counted.
    std::int64_t Add(Engine::LocalTime time, std::int64_t added);

    bool operator==(const DailyCount&) const = default;
};

/// An item of a present that has arrived while the record that names the present as received has not.
struct PresentClaim {
    LogPresentType type{};
    int presentId = 0;
    LogItemId itemId{};

    bool operator==(const PresentClaim&) const = default;
};

/// From when hearts that the copy does not hold may recover, one for each interval since, by the records' times or by
/// the back end's own. `Min` for hearts that may be anything up to their room, as for a new player.
struct HeartClock {
    Engine::UtcTime byRecords = Engine::UtcTime::Min();
    Engine::UtcTime byOwnTime = Engine::UtcTime::Min();
    /// The earliest that the wait of hearts that have just fallen from full can have begun, until the next record.
    /// `Max` when they have not.
    Engine::UtcTime waitFrom = Engine::UtcTime::Max();
    /// When the game last logged its hearts, by the records' times: the stage that a heart is paid for after that
    /// begins no earlier.
    Engine::UtcTime lastLogged = Engine::UtcTime::Min();

    bool operator==(const HeartClock&) const = default;
};

/// What the back end counts of a player's gains besides the copy itself: what it cannot prove, held to a day's quota,
/// the items of presents that are on their way, what the game holds where the copy differs, and how far hearts have
/// recovered.
struct Ledger {
    DailyCount videoRewards;
    DailyCount customerCoins;
    /// The stock of the candy store, which a video fills again, refilled that often today.
    DailyCount stockRefills;
    /// Hearts refilled by a video, a few a day.
    DailyCount heartRefills;
    /// How often each bundle with a daily stock has been bought on its latest game day, by the id of its stock. A
    /// bundle not found here, as in a ledger from before it was kept, was last bought on the day that the calling game
    /// reads its stock's time in.
    std::map<int, DailyCount> dailyBundles;
    std::vector<PresentClaim> presentClaims;
    /// What the game holds of a count, or when it says that a period ends, in ticks, where the copy holds otherwise:
    /// the game keeps what a refused record gained, and a period dated by a clock set ahead runs on the back end's
    /// time.
    std::map<LogItemId, std::int64_t> stated;
    HeartClock hearts;

    std::string Encode() const;
    /// An empty text is a ledger with nothing counted yet, as in a file from before ledgers.
    static Ledger Decode(std::string_view text);

    bool operator==(const Ledger&) const = default;
};

} // namespace Orlep::Backend
