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

    /// The game day that `time` lies in.
    static std::int64_t DayOf(Engine::LocalTime time);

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

/// Records dated too long before the back end's time to be placed, as a device's that lost its date and had it put
/// right before it sent them. The first counts on the day that the back end last heard from the game on, or a later one
/// that a count has reached, but no earlier than the first day on which records are placed; each later game day that
/// the game counted them on, by their own dates, counts on the day after the one before, up to the day after the back
/// end's own. So a lost date put right gains no more days than have passed since the back end last heard from the
/// game, nor more than a game offline as long whose clock was right, and a clock walked a day at a time in a few
/// minutes gains the next day at most.
struct UndatedRun {
    /// The game day of the last such record by its own date, or zero before the first.
    std::int64_t ownDay = 0;
    /// The day that it counts on.
    std::int64_t day = 0;

    bool operator==(const UndatedRun&) const = default;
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
    UndatedRun undated;
    /// The back end's own time when it last kept records of the game's; the earliest in a ledger from before it was
    /// kept, which places no undated record on a day of its own.
    Engine::UtcTime heardAt;
    /// The malformed records of the last answer that told the game to take the copy as its own. A game that sends one
    /// of them again has not heard that answer, and is told again.
    std::vector<int> malformedIds;
    /// The records from the future of the last answer that stopped the hearts, which a game that sends one of them
    /// again is told of again.
    std::vector<int> aheadIds;

    /// The latest game day that any count has reached.
    std::int64_t LatestDay() const;

    std::string Encode() const;
    /// An empty text is a ledger with nothing counted yet, as in a file from before ledgers.
    static Ledger Decode(std::string_view text);

    bool operator==(const Ledger&) const = default;
};

} // namespace Orlep::Backend
