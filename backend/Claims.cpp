#include "backend/Claims.h"

#include "backend/CopyMembers.h"
#include "backend/StatedTotals.h"
#include "engine/Core/Format.h"
#include "game/Data/ConstantParams.h"
#include "game/Data/GameDay.h"
#include "game/Data/IdList.h"
#include "game/Data/Parameter.h"
#include "game/Data/PlayerData.h"
#include "game/Economy/IBundleDataRepository.h"
#include "game/Player/DailyManager.h"
#include "game/Server/LogUtility.h"

#include <map>

namespace Orlep::Backend {

using Engine::UtcTime;

namespace {

using namespace std::chrono_literals;
using enum LogItemId;

/// Rewarded videos that the back end cannot see, in one game day: far more than a player watches, far fewer than a
/// forger would claim.
constexpr int MostVideoRewardsADay = 100;
/// The coins of a clear come from its board, which the back end never sees. A board of 99 cells, each paying for
/// every one of a long stage's moves, stays well below this.
constexpr int MostCoinsOfAClear = 100'000;
/// Periods are logged in whole seconds, each rounded on the game's side and on this one.
constexpr Engine::TimeSpan PeriodRounding = 5s;

/// What one record may add to each count, and to each period beyond its end or the record's time, in seconds.
struct Grants {
    std::map<LogItemId, std::int64_t> counts;
    std::map<LogItemId, std::int64_t> seconds;

    void Add(LogItemId id, int amount, int duration) {
        if (duration > 0)
            seconds[id] += duration;
        else
            counts[id] += std::max(amount, 0);
    }

    void AddBundle(const BundleData& bundle) {
        for (const LogBundleItemData& item : bundle.itemList) Add(item.logItemId, item.amount, item.duration);
    }
};

void RequireFair(bool isFair, const std::string& claim) {
    if (!isFair) throw BrokenRule(claim);
}

int CountOf(const UserDataDelivery& data, LogItemId id) {
    const auto member = MemberOf(id);
    const auto* count = member ? std::get_if<NumberMember>(&*member) : nullptr;
    return count ? data.*count->member : 0;
}

UtcTime EndOf(const WireText& text, const Engine::IClock& clock) {
    return ParseTime(text, clock).value_or(UtcTime::Min());
}

/// Whether the present is on offer at that time.
bool IsOpen(const PresentData& present, UtcTime time, const Engine::IClock& clock) {
    const auto start = ParseTime(present.startAt, clock);
    const auto end = ParseTime(present.endAt, clock);
    return (present.startAt.empty() || (start && *start <= time)) && (present.endAt.empty() || (end && time <= *end));
}

/// Judges one record against what the back end knows, and returns what it may grant.
struct Judge {
    UtcTime time;
    Engine::LocalTime localTime;
    const PlayerCopy& before;
    PlayerCopy& after;
    const Knowledge& knowledge;

    /// When the record counts. One dated later than a record can be, which would open a later day's quota early, or a
    /// present before its time, counts at the latest; one dated far back counts at the earliest.
    UtcTime counted() const { return CountedAt(time, knowledge); }

    Grants operator()(const LogItem& record) {
        if (record.logType == LogType::ConsumeItem) {
            // Only what is held can be used.
            RequireFair(record.amount >= 0 && record.amount <= std::max(CountOf(before.data, record.itemId), 0),
                        "an item used that was not held");
            return {};
        }
        if (record.logType != LogType::GetItem) return {};
        switch (record.logAction) {
        case LogAction::Present: return ClaimPresentItem(record);
        case LogAction::Customer: return PayByCustomers(record);
        case LogAction::PuzzleReward: return RewardOfAClear(record);
        default: return {};
        }
    }

    Grants operator()(const LogPurchase& record) {
        const LogBundleData* bundle = knowledge.bundles.Find(record.bundleId);
        RequireFair(bundle != nullptr && record.amount == 1, "a bundle that is not for sale so");
        RequirePaid(*bundle);
        RequireInStock(*bundle, bundle->ledgerId());
        // A free bundle without a limit is the reward of a video.
        if (bundle->price == 0 && bundle->stock <= 0) CountVideoReward();
        Grants grants;
        grants.AddBundle(*bundle);
        return grants;
    }

    Grants operator()(const LogStorePurchase& record) {
        const LogStoreBundleData* bundle = knowledge.bundles.Find(record.storeBundleId);
        RequireFair(bundle != nullptr, "a bundle that is not for sale");
        RequireInStock(*bundle, bundle->ledgerId());
        Grants grants;
        grants.AddBundle(*bundle);
        return grants;
    }

    Grants operator()(const LogUpdateData& record) {
        // A video fills the candy store's stock again.
        const bool isStockRefill = record.logDataId == LogDataId::CollectedCoin && record.value == "0" &&
                                   record.logAction == LogAction::AdReward;
        if (isStockRefill) {
            CountVideoReward();
            after.ledger.stockRefills.Add(localTime, 1);
        }
        if (record.logDataId == LogDataId::DailyAdStamina && record.logAction == LogAction::AdReward) {
            CountVideoReward();
            RequireFair(after.ledger.heartRefills.Add(localTime, 1) <= DailyManager::s_MaxDailyAdStamina,
                        "more hearts refilled by videos than a day has");
        }
        return {};
    }

    Grants operator()(const LogCollection&) { return {}; }

    Grants operator()(const LogPresent& record) {
        RequireFair(FindPresent(record.logPresentType, record.presentId) != nullptr, "a present that is not on offer");
        RequireFair(!WasReceived(before, record.logPresentType, record.presentId), "a present received before");
        std::erase_if(after.ledger.presentClaims, [&](const PresentClaim& claim) {
            return claim.type == record.logPresentType && claim.presentId == record.presentId;
        });
        return {};
    }

    /// The coins spent must cover the bundle's price, from a balance that held them.
    void RequirePaid(const BundleData& bundle) const {
        const std::int64_t held = std::int64_t{before.data.freeCoin} + before.data.paidCoin;
        std::int64_t granted = 0;
        for (const LogBundleItemData& item : bundle.itemList) {
            if ((item.logItemId == FreeCoin || item.logItemId == PaidCoin) && !item.isDurationEffect())
                granted += std::max(item.amount, 0);
        }
        const std::int64_t left = std::int64_t{after.data.freeCoin} + after.data.paidCoin;
        RequireFair(held >= bundle.price && held + granted - left >= bundle.price, "a bundle not paid for");
    }

    void RequireInStock(const BundleData& bundle, int ledgerId) const {
        if (bundle.stock <= 0) return;
        const auto& stocks = after.data.shopStockRecords.value_or(std::vector<ShopStockRecordData>{});
        const auto found = std::ranges::find(stocks, ledgerId, &ShopStockRecordData::bundleId);
        RequireFair(found != stocks.end() && found->amount <= bundle.stock, "a bundle beyond its stock");
    }

    void CountVideoReward() {
        RequireFair(after.ledger.videoRewards.Add(localTime, 1) <= MostVideoRewardsADay, "more videos than a day has");
    }

    /// An item of a present on offer that has not been received, each as often as the present holds it.
    Grants ClaimPresentItem(const LogItem& record) {
        const auto isStated = [&](const PresentItemData& item) {
            return item.itemId == record.itemId && (item.amount < 1 ? item.duration : item.amount) == record.amount;
        };
        // In the order that the game hands presents out, so that an item that two presents hold is claimed from the
        // one that the game received.
        for (const LogPresentType type : {LogPresentType::All, LogPresentType::User}) {
            for (const PresentData& present : Presents(type)) {
                if (WasReceived(before, type, present.id) || !IsOpen(present, counted(), knowledge.clock)) continue;
                const PresentClaim claim{type, present.id, record.itemId};
                const auto item = std::ranges::find_if(present.items, isStated);
                if (item == present.items.end() || std::ranges::count(after.ledger.presentClaims, claim) >=
                                                       std::ranges::count_if(present.items, isStated))
                    continue;
                after.ledger.presentClaims.push_back(claim);
                Grants grants;
                grants.Add(item->itemId, item->amount, item->amount < 1 ? item->duration : 0);
                return grants;
            }
        }
        return {};
    }

    /// Customers pay out of the candy store's stock of the day, which a video may fill again. A record that goes on
    /// across 05:00 may hold the rest of the day before too.
    Grants PayByCustomers(const LogItem& record) {
        if (record.itemId != FreeCoin) return {};
        const Parameter& tuning = knowledge.parameter;
        const int stock = tuning.dailyCoinLimit + (before.data.effectCat > 0 ? tuning.effectManekinekoCoin : 0);
        const std::int64_t refills = after.ledger.stockRefills.Add(localTime, 0);
        RequireFair(record.amount >= 0 &&
                        after.ledger.customerCoins.Add(localTime, record.amount) <= stock * (2 + refills),
                    "more coins than customers can pay");
        Grants grants;
        grants.Add(FreeCoin, record.amount, 0);
        return grants;
    }

    Grants RewardOfAClear(const LogItem& record) const {
        if (record.itemId != FreeCoin) return {};
        RequireFair(record.amount >= 0 && record.amount <= MostCoinsOfAClear, "more coins than a clear pays");
        Grants grants;
        grants.Add(FreeCoin, record.amount, 0);
        return grants;
    }

    const std::vector<PresentData>& Presents(LogPresentType type) const {
        return type == LogPresentType::All ? knowledge.presentsForAll : knowledge.presentsForUser;
    }

    const PresentData* FindPresent(LogPresentType type, int id) const {
        const auto& presents = Presents(type);
        const auto found = std::ranges::find(presents, id, &PresentData::id);
        return found == presents.end() ? nullptr : &*found;
    }

    static bool WasReceived(const PlayerCopy& copy, LogPresentType type, int id) {
        const WireText& list =
            type == LogPresentType::All ? copy.data.receivedAllPresentIds : copy.data.receivedUserPresentIds;
        return std::ranges::count(ParseIdList(list.value_or("")), id) > 0;
    }
};

void HoldCounts(const PlayerCopy& before, const PlayerCopy& after, const Grants& grants) {
    for (const auto& [id, initial] : LogItemUtility::GetInitialValues()) {
        const auto granted = grants.counts.find(id);
        const std::int64_t most =
            std::int64_t{CountOf(before.data, id)} + (granted == grants.counts.end() ? 0 : granted->second);
        RequireFair(CountOf(after.data, id) <= most,
                    Engine::Format("more of item {0} than was granted", static_cast<int>(id)));
    }
}

/// A period runs from its end, or from the record's time, but never from later than a record can be.
void HoldPeriods(const PlayerCopy& before, const PlayerCopy& after, const Grants& grants, UtcTime time,
                 const Knowledge& knowledge) {
    const Engine::IClock& clock = knowledge.clock;
    const UtcTime start = std::min(time, knowledge.latest);
    for (const auto& [id, initial] : LogItemUtility::GetInitialValues()) {
        const auto member = MemberOf(id);
        const auto* period = member ? std::get_if<TimeMember>(&*member) : nullptr;
        if (!period || !period->member) continue;
        const UtcTime was = EndOf(before.data.*period->member, clock);
        const UtcTime is = EndOf(after.data.*period->member, clock);
        // Hearts that do not recover are a penalty, which no record lifts.
        if (id == SubscriptionLifeUnrecover) {
            RequireFair(is >= was, "a penalty on the hearts lifted");
            continue;
        }
        const auto granted = grants.seconds.find(id);
        const std::chrono::seconds seconds(granted == grants.seconds.end() ? 0 : granted->second);
        RequireFair(is <= std::max(was, start) + seconds + PeriodRounding,
                    Engine::Format("a period of item {0} longer than was granted", static_cast<int>(id)));
    }
}

/// The hearts that the player's effects make room for.
int RoomForHearts(const UserDataDelivery& data) {
    return PlayerData::s_DefaultStaminaMax + (data.effectLife2 > 0 ? ConstantParams::s_EFFECT_LIFE2 : 0) +
           (data.effectLife4 > 0 ? ConstantParams::s_EFFECT_LIFE4 : 0);
}

/// Whether the record fills the hearts up: unlimited hearts, which leave them full when they end, or hearts bought.
bool FillsHearts(const LogRecord& record, const PlayerCopy& before, const PlayerCopy& after,
                 const Engine::IClock& clock) {
    const auto* purchase = std::get_if<LogPurchase>(&record);
    return (purchase && purchase->bundleId == LogBundleId::BundleLife) ||
           EndOf(after.data.staminaInfintyLimit, clock) > EndOf(before.data.staminaInfintyLimit, clock);
}

/// Hearts that the copy did not hold recover one an interval, from when the back end last accounted for them, by the
/// records' times or by its own, whichever has gone further: a game whose clock is set ahead claims no more than its
/// records can be dated, and one whose clock is set back loses none of the time that passes. A video's heart and the
/// room that an effect adds count as that many intervals; a full refill allows any count, once. Hearts that are full,
/// or would be by now, recover no further: their wait begins again at the next hearts that the game logs, or at the
/// start of the stage that they were paid for, which it logs after them.
void HoldHearts(const LogRecord& record, UtcTime time, const PlayerCopy& before, PlayerCopy& after,
                const Knowledge& knowledge) {
    HeartClock& from = after.ledger.hearts;
    const double share = after.data.effectDaruma > 0 ? 1 - ConstantParams::s_EFFECT_DARUMA : 1;
    const Engine::TimeSpan interval = Engine::FromSeconds(knowledge.parameter.staminaRecoverTime * share);
    const UtcTime counted = std::min(time, knowledge.latest);
    const UtcTime own = knowledge.ownTime;
    const auto* update = std::get_if<LogUpdateData>(&record);
    const auto isUpdateOf = [&](LogDataId id) { return update && update->logDataId == id; };

    const UtcTime lastLogged = from.lastLogged;
    const UtcTime waitFrom = std::exchange(from.waitFrom, UtcTime::Max());
    if (isUpdateOf(LogDataId::StaminRecoverStartTime) && waitFrom != UtcTime::Max()) {
        if (const auto start = ParseTime(update->value, knowledge.clock))
            from.byRecords = std::clamp(std::min(*start, counted), waitFrom, from.byRecords);
    }

    const bool isVideoHeart = isUpdateOf(LogDataId::DailyAdStamina) && update->logAction == LogAction::AdReward;
    const int given = (isVideoHeart ? 1 : 0) + std::max(RoomForHearts(after.data) - RoomForHearts(before.data), 0);
    if (FillsHearts(record, before, after, knowledge.clock))
        from = {};
    else if (from.byRecords != UtcTime::Min())
        from = {from.byRecords - given * interval, from.byOwnTime - given * interval};

    const bool isAnyCount = from.byRecords == UtcTime::Min();
    const Engine::TimeSpan untilFull = std::max(RoomForHearts(before.data) - before.data.stamina, 0) * interval;
    const UtcTime fullBy = isAnyCount ? UtcTime::Min() : from.byRecords + untilFull;
    const bool hasFilled = isAnyCount || fullBy <= counted || from.byOwnTime + untilFull <= own;

    const int recovered = after.data.stamina - before.data.stamina;
    if (recovered > 0) {
        RequireFair(after.data.stamina <= RoomForHearts(after.data), "hearts beyond their room");
        const bool isDue =
            isAnyCount || recovered * interval <= std::max(counted - from.byRecords, own - from.byOwnTime);
        RequireFair(isDue, "hearts recovered sooner than the back end's time allows");
        // Hearts that the records' times account for, as those of hours offline sent at once, take the back end's own
        // time only as far as it has gone: beyond it, a clock put back afterwards would wait for them all over again.
        if (!isAnyCount)
            from = {from.byRecords + recovered * interval,
                    std::min(from.byOwnTime + recovered * interval, std::max(from.byOwnTime, own))};
    }

    const bool isFull = after.data.stamina >= RoomForHearts(after.data);
    if (isUpdateOf(LogDataId::Stamina) && (hasFilled || isFull)) {
        from = {std::max(from.byRecords, counted), std::max(from.byOwnTime, own)};
        // The stage began after the hearts that the game logged before, once the hearts were full.
        if (!isFull)
            from.waitFrom =
                isAnyCount ? from.byRecords : std::clamp(lastLogged, std::min(fullBy, from.byRecords), from.byRecords);
    }
    from.lastLogged = isUpdateOf(LogDataId::Stamina) ? std::max(lastLogged, counted) : lastLogged;
}

} // namespace

Engine::LocalTime CountedLocally(const LogBase& head, UtcTime time, Ledger& ledger, const Knowledge& knowledge) {
    const Engine::IClock& clock = knowledge.clock;
    const Engine::LocalTime placed = LocalTimeOf(head, CountedAt(time, knowledge), clock);
    UndatedRun& run = ledger.undated;
    // Dated too long ago to be placed, even by how far the game's clock is behind: the game's clock has been put right
    // since, or was walked there.
    const bool isUndated = time < knowledge.earliest && time + knowledge.behind < knowledge.earliest;
    if (!isUndated || ledger.heardAt == UtcTime::Min()) {
        run = {};
        return placed;
    }
    const std::int64_t ownDay = DailyCount::DayOf(LocalTimeOf(head, time, clock));
    // The first counts on the day that the game went on with when it lost its date: the day that the back end last
    // heard from it on, or a later one that a count has reached. A game that has been offline longer than records are
    // placed counts what it did before on the first day that they are, so the run starts there at the earliest.
    if (run.ownDay == 0) {
        run = {ownDay, std::max({DailyCount::DayOf(LocalTimeOf(head, ledger.heardAt, clock)), ledger.LatestDay(),
                                 DailyCount::DayOf(placed)})};
    } else if (ownDay > run.ownDay) {
        // Each later day of the game's counts on the next, up to the day after the back end's own.
        const std::int64_t oneDay = Engine::TimeSpan(std::chrono::days(1)).count();
        const std::int64_t last = DailyCount::DayOf(LocalTimeOf(head, knowledge.latest, clock)) + oneDay;
        run = {ownDay, std::min(std::max(run.day, ledger.LatestDay()) + oneDay, last)};
    }
    return Engine::LocalTime(Engine::TimeSpan(run.day)) + GameDay::s_DailyResetTime;
}

void HoldToClaims(const LogRecord& record, UtcTime time, Engine::LocalTime local, const PlayerCopy& before,
                  const PlayerCopy& stated, PlayerCopy& after, const Knowledge& knowledge) {
    Judge judge{time, local, before, after, knowledge};
    const Grants grants = std::visit(judge, record);
    KeepOwnPeriods(before, stated, after, grants.seconds, time, std::min(time, knowledge.latest), knowledge.clock);
    HoldCounts(before, after, grants);
    HoldPeriods(before, after, grants, time, knowledge);
    HoldHearts(record, time, before, after, knowledge);
}

} // namespace Orlep::Backend
