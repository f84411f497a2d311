/*
 * Counts a player's gains by game day and turns the whole ledger into JSON text and back. A count
 * moves on to a later day when something is added on that day, and never moves back. Encode and
 * Decode have to change together: object members are matched by key, but the values inside the
 * arrays only by their position. Decode also takes texts without the later keys, and leaves the
 * defaults of the fields they would fill.
 */
#include "backend/Ledger.h"

#include "engine/Core/Json.h"
#include "game/Data/GameDay.h"

namespace Orlep::Backend {

using Engine::Json;

namespace {

Json ToJson(const DailyCount& count) {
    return Json::Object({{"day", count.day}, {"count", count.count}});
}

DailyCount DailyCountOf(const Json& json) {
    return {json["day"].asInt64(), json["count"].asInt64()};
}

std::int64_t TicksOf(Engine::UtcTime time) {
    return time.sinceYearOne().count();
}

// Undoes TicksOf: both count from year one, so a stored time comes back as the same instant.
Engine::UtcTime TimeOf(const Json& ticks) {
    return Engine::UtcTime(Engine::TimeSpan(ticks.asInt64()));
}

} // namespace

std::int64_t DailyCount::DayOf(Engine::LocalTime time) {
    // Taking the reset time off first puts the hours before it on the previous date: with a reset
    // at 05:00, 04:59 on the 10th becomes 23:59 on the 9th, and counts on the 9th.
    return (time - GameDay::s_DailyResetTime).date().sinceYearOne().count();
}

std::int64_t DailyCount::Add(Engine::LocalTime time, std::int64_t added) {
    const std::int64_t today = DayOf(time);
    // A record dated back in an earlier day counts on the latest: days that have passed open no quota again.
    if (today > day) *this = {today, 0};
    // From day 9 with a count of 3, adding 2 on day 10 gives day 10 with 2; adding 1 dated day 9
    // after that gives day 10 with 3.
    count += added;
    return count;
}

std::int64_t Ledger::LatestDay() const {
    // Zero while nothing has been counted, since an unused count keeps day 0. The day held in
    // `undated` is not a count, and is left out.
    std::int64_t latest = std::max({videoRewards.day, customerCoins.day, stockRefills.day, heartRefills.day});
    for (const auto& [id, bought] : dailyBundles) latest = std::max(latest, bought.day);
    return latest;
}

std::string Ledger::Encode() const {
    const auto claim = [](const PresentClaim& claim) {
        return Json::Array({claim.type, claim.presentId, claim.itemId});
    };
    const auto pair = [](const auto& entry) { return Json::Array({entry.first, entry.second}); };
    return Json::Object({{"videoRewards", ToJson(videoRewards)},
                         {"customerCoins", ToJson(customerCoins)},
                         {"stockRefills", ToJson(stockRefills)},
                         {"heartRefills", ToJson(heartRefills)},
                         {"dailyBundles", Json::ArrayOf(dailyBundles,
                                                        [](const auto& bundle) {
                                                            return Json::Array({bundle.first, ToJson(bundle.second)});
                                                        })},
                         {"presentClaims", Json::ArrayOf(presentClaims, claim)},
                         {"stated", Json::ArrayOf(stated, pair)},
                         {"hearts", Json::Array({TicksOf(hearts.byRecords), TicksOf(hearts.byOwnTime),
                                                 TicksOf(hearts.waitFrom), TicksOf(hearts.lastLogged)})},
                         {"undated", Json::Array({undated.ownDay, undated.day})},
                         {"heardAt", TicksOf(heardAt)},
                         {"malformedIds", Json::ArrayOf(malformedIds)},
                         {"aheadIds", Json::ArrayOf(aheadIds)}})
        .Dump();
}

Ledger Ledger::Decode(std::string_view text) {
    if (text.empty()) return {};
    const Json json = Json::Parse(text);
    // Filled by position, so these four must stay in the order in which Ledger declares them: all
    // are of one type, and a swap would compile unnoticed.
    Ledger ledger{DailyCountOf(json["videoRewards"]), DailyCountOf(json["customerCoins"]),
                  DailyCountOf(json["stockRefills"]), DailyCountOf(json["heartRefills"])};
    for (const Json& claim : json["presentClaims"].items()) {
        ledger.presentClaims.push_back({static_cast<LogPresentType>(claim.items().at(0).asInt()),
                                        claim.items().at(1).asInt(),
                                        static_cast<LogItemId>(claim.items().at(2).asInt())});
    }
    // Ledgers from before these began with no bundle's day, nothing stated, hearts that may be anything up to their
    // room, no time that the game was last heard from, and no malformed record or one from the future.
    if (json.contains("dailyBundles")) {
        for (const Json& bundle : json["dailyBundles"].items())
            ledger.dailyBundles[bundle.items().at(0).asInt()] = DailyCountOf(bundle.items().at(1));
    }
    if (json.contains("stated")) {
        for (const Json& held : json["stated"].items())
            ledger.stated[static_cast<LogItemId>(held.items().at(0).asInt())] = held.items().at(1).asInt64();
    }
    // One check covers both values, as Encode writes `heardAt` whenever it writes `undated`.
    if (json.contains("undated")) {
        const Json::Items& undated = json["undated"].items();
        ledger.undated = {undated.at(0).asInt64(), undated.at(1).asInt64()};
        ledger.heardAt = TimeOf(json["heardAt"]);
    }
    if (json.contains("hearts")) {
        const Json::Items& hearts = json["hearts"].items();
        // The three values fill `byRecords`, `byOwnTime` and `waitFrom` in declared order.
        // `lastLogged` stays at `Min` unless there is a fourth, so an array of three still loads.
        ledger.hearts = {TimeOf(hearts.at(0)), TimeOf(hearts.at(1)), TimeOf(hearts.at(2))};
        if (hearts.size() > 3) ledger.hearts.lastLogged = TimeOf(hearts.at(3));
    }
    if (json.contains("malformedIds")) {
        for (const Json& logId : json["malformedIds"].items()) ledger.malformedIds.push_back(logId.asInt());
    }
    if (json.contains("aheadIds")) {
        for (const Json& logId : json["aheadIds"].items()) ledger.aheadIds.push_back(logId.asInt());
    }
    return ledger;
}

} // namespace Orlep::Backend
