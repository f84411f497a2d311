#include "backend/PlayerCopy.h"

#include "backend/Claims.h"
#include "backend/CopyMembers.h"
#include "backend/StatedTotals.h"
#include "engine/Core/Format.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Data/GameDay.h"
#include "game/Data/IdList.h"
#include "game/Data/PlayerData.h"
#include "game/Economy/IBundleDataRepository.h"
#include "game/Server/LogUtility.h"

namespace Orlep::Backend {

using Engine::IClock;
using Engine::UtcTime;

namespace {

constexpr int MaxCollectionId = 4095;

void Require(bool isWellFormed) {
    if (!isWellFormed) throw std::invalid_argument("malformed record");
}

void RequireFair(bool isFair) {
    if (!isFair) throw BrokenRule("the record breaks the rules of the game");
}

template <typename T>
T Required(std::optional<T> value) {
    Require(value.has_value());
    return *value;
}

template <typename T>
T& Ensure(std::optional<T>& value) {
    return value ? *value : value.emplace();
}

void Tally(CoinFlow& flow, std::int64_t before, std::int64_t after) {
    (after > before ? flow.gained : flow.used) += std::abs(after - before);
}

/// Applies one record, dated `time`. At a malformed one it raises `std::invalid_argument`, possibly half way through.
struct RecordApplier {
    PlayerCopy& copy;
    UtcTime time;
    const IClock& clock;
    const IBundleDataRepository& bundles;
    /// When the record counts, as far as a day's counts go.
    UtcTime counted = time;
    /// When it counts on a day's limits, in the zone that it was made in.
    Engine::LocalTime local = clock.ToLocal(counted);

    void operator()(const LogItem& record) { SetItem(record.itemId, record.totalAmount); }

    void operator()(const LogPurchase& record) {
        SetItems(record.items);
        SetItem(LogItemId::FreeCoin, record.remainFC);
        SetItem(LogItemId::PaidCoin, record.remainPC);
        CountPurchase(bundles.Find(record.bundleId), record.amount);
    }

    void operator()(const LogStorePurchase& record) {
        RequireTimeOrEmpty(record.timestamp.value_or(""));
        SetItems(record.items);
        CountPurchase(bundles.Find(record.storeBundleId), 1);
    }

    void operator()(const LogUpdateData& record) {
        if (record.logDataId == LogDataId::StageNum) {
            // A stage is cleared one at a time, and never given back.
            const int stage = Required(Engine::ParseInt(record.value.value_or("")));
            RequireFair(stage == copy.data.stageNum || stage == copy.data.stageNum + 1);
        }
        SetValue(Required(MemberOf(record.logDataId)), record.value.value_or(""));
        // A day's count dated later than a record can be would never start afresh.
        if (record.logDataId == LogDataId::CollectedCoin) copy.collectedCoinAt = counted;
        if (record.logDataId == LogDataId::DailyAdStamina) copy.dailyAdStaminaAt = counted;
    }

    void operator()(const LogCollection& record) {
        const bool isGet = record.logCollectionType == LogCollectionType::Get;
        Require(isGet || record.logCollectionType == LogCollectionType::View);
        Require(record.collectionId >= 0 && record.collectionId <= MaxCollectionId);
        Require(record.value == 0 || record.value == 1);

        auto& flags = Ensure(isGet ? copy.data.collectionGetFlags : copy.data.collectionViewFlags);
        if (std::ssize(flags) <= record.collectionId) flags.resize(record.collectionId + 1);
        flags[record.collectionId] = record.value == 1;
    }

    void operator()(const LogPresent& record) {
        const bool isForAll = record.logPresentType == LogPresentType::All;
        std::string& list = Ensure(isForAll ? copy.data.receivedAllPresentIds : copy.data.receivedUserPresentIds);
        std::vector<int> ids = ParseIdList(list);
        if (std::ranges::count(ids, record.presentId) == 0) ids.push_back(record.presentId);
        list = JoinIds(ids);
    }

    void SetItems(const WireList<PurchaseItem>& items) {
        if (!items) return;
        for (const PurchaseItem& item : *items) SetItem(item.itemId, item.totalAmount);
    }

    void SetItem(LogItemId id, int total) {
        RequireFair(total >= 0);
        if (id == LogItemId::FreeCoin) Tally(copy.freeCoins, copy.data.freeCoin, total);
        if (id == LogItemId::PaidCoin) Tally(copy.paidCoins, copy.data.paidCoin, total);

        const ItemMember target = Required(MemberOf(id));
        if (const auto* count = std::get_if<NumberMember>(&target)) copy.data.*count->member = total;
        if (const auto* end = std::get_if<TimeMember>(&target)) {
            copy.data.*end->member = DatetimeFormat::ToServerText(time + std::chrono::seconds(total));
        }
    }

    void SetValue(const DataMember& target, const std::string& text) {
        std::visit([&](const auto& member) { Set(member, text); }, target);
    }

    void Set(NumberMember number, const std::string& text) {
        const int value = Required(Engine::ParseInt(text));
        // Every number that the log keeps is a count, a balance or an id.
        RequireFair(value >= 0);
        copy.data.*number.member = value;
    }

    void Set(FlagMember flag, const std::string& text) {
        Require(text == "0" || text == "1");
        std::visit([&](auto member) { copy.data.*member = text == "1"; }, flag.member);
    }

    void Set(TimeMember moment, const std::string& text) {
        RequireTimeOrEmpty(text);
        if (moment.member) copy.data.*moment.member = text;
    }

    void Set(ListMember list, const std::string& text) { copy.data.*list.member = JoinIds(ParseIdList(text)); }

    void RequireTimeOrEmpty(const std::string& text) const { Require(text.empty() || ParseTime(text, clock)); }

    void CountPurchase(const auto* bundle, int amount) {
        if (!bundle || bundle->stock <= 0) return;
        auto& stocks = Ensure(copy.data.shopStockRecords);
        const auto found = std::ranges::find(stocks, bundle->ledgerId(), &ShopStockRecordData::bundleId);
        ShopStockRecordData& stock = found == stocks.end() ? stocks.emplace_back() : *found;

        // A purchase dated later than a record can be, which would open the days to come one record at a time, counts
        // on the latest, and one dated far back on the earliest. Its day is the game's, in the zone that each purchase
        // was made in.
        const UtcTime bought = counted;
        bool isReset = false;
        if (bundle->resetType == LogStockResetType::Daily) {
            const auto [days, isNew] = copy.ledger.dailyBundles.try_emplace(bundle->ledgerId());
            if (isNew) {
                const UtcTime lastBought = ParseTime(stock.updateAt, clock).value_or(UtcTime::Min());
                days->second.Add(LocalTimeOf({}, lastBought, clock), stock.amount);
            }
            const std::int64_t day = days->second.day;
            days->second.Add(local, amount);
            isReset = days->second.day != day;
        }
        stock = {bundle->ledgerId(), AddSaturated(isReset ? 0 : stock.amount, amount),
                 DatetimeFormat::ToServerText(bought)};
    }
};

int InitialNumber(LogDataId id) {
    return Required(Engine::ParseInt(LogUpdateDataUtility::GetInitialValue(id)));
}

} // namespace

PlayerCopy PlayerCopy::OfNewPlayer(const IClock& clock, const IBundleDataRepository& bundles) {
    PlayerCopy copy;
    RecordApplier applier{copy, clock.UtcNow(), clock, bundles};
    for (const auto& [id, amount] : LogItemUtility::GetInitialValues()) {
        const ItemMember target = Required(MemberOf(id));
        // A period that has never run has no end, which differs from one that ends now on a device whose clock is
        // behind.
        if (const auto* end = std::get_if<TimeMember>(&target); end && amount == 0)
            copy.data.*end->member = "";
        else
            applier.SetItem(id, amount);
    }
    for (const auto& [id, text] : LogUpdateDataUtility::GetInitialValues())
        applier.SetValue(Required(MemberOf(id)), text);
    for (WireText* list : {&copy.data.receivedAllPresentIds, &copy.data.receivedUserPresentIds}) list->emplace();
    for (WireList<bool>* flags : {&copy.data.collectionGetFlags, &copy.data.collectionViewFlags}) flags->emplace();
    copy.data.shopStockRecords.emplace();
    // What a player starts with has not been gained.
    return {.data = std::move(copy.data)};
}

UserDataDelivery PlayerCopy::Deliver(const IClock& clock) const {
    const auto isStale = [&](UtcTime time) { return GameDay::IsResetDaily(clock.ToLocal(time), clock.Now()); };
    UserDataDelivery delivery = data;
    if (isStale(collectedCoinAt)) delivery.collectedCoin = InitialNumber(LogDataId::CollectedCoin);
    if (isStale(dailyAdStaminaAt)) delivery.dailyAdStamina = InitialNumber(LogDataId::DailyAdStamina);
    return delivery;
}

bool PlayerCopy::Apply(const LogRecord& record, const Knowledge& knowledge) {
    const LogBase& head = HeadOf(record);
    const PlayerCopy stated = AsStated(*this);
    PlayerCopy changed = stated;
    try {
        const UtcTime time = Required(ParseTime(head.dateTime, knowledge.clock));
        const Engine::LocalTime local = CountedLocally(head, time, changed.ledger, knowledge);
        RecordApplier applier{changed, time, knowledge.clock, knowledge.bundles, CountedAt(time, knowledge), local};
        std::visit(applier, record);
        KeepOwnCounts(*this, stated, changed);
        HoldToClaims(record, time, local, *this, stated, changed, knowledge);
    } catch (const std::invalid_argument&) {
        return false;
    }
    changed.data.logIdCounter = head.logId;
    *this = std::move(changed);
    return true;
}

void PlayerCopy::NoteRefused(const LogRecord& record, const Knowledge& knowledge) {
    PlayerCopy changed = AsStated(*this);
    try {
        const LogBase& head = HeadOf(record);
        const UtcTime time = Required(ParseTime(head.dateTime, knowledge.clock));
        const Engine::LocalTime local = CountedLocally(head, time, changed.ledger, knowledge);
        RecordApplier applier{changed, time, knowledge.clock, knowledge.bundles, CountedAt(time, knowledge), local};
        std::visit(applier, record);
    } catch (const std::exception&) {
        // The game cannot have applied what breaks the rules of a record itself, nor what it cannot read.
        return;
    }
    NoteStatedTotals(*this, changed, knowledge.clock);
}

std::optional<UtcTime> ParseTime(const WireText& text, const IClock& clock) {
    // Read as the game reads it, so that no time gets into a copy that the game could not adopt.
    return UtcTime::Parse(DatetimeFormat::NormalizeYear(text.value_or(""), clock), DatetimeFormat::serverFormat);
}

std::optional<Engine::TimeSpan> ZoneOffsetOf(const LogBase& head) {
    if (!head.utcOffset) return std::nullopt;
    const auto offset = DatetimeFormat::ParseOffset(*head.utcOffset);
    Require(offset && *offset == DatetimeFormat::NearestZone(*offset));
    return offset;
}

Engine::LocalTime LocalTimeOf(const LogBase& head, UtcTime counted, const IClock& clock) {
    // The game's clock may stand in a zone that no country keeps, which would open a day further ahead than any
    // record may.
    const auto offset = ZoneOffsetOf(head).value_or(DatetimeFormat::NearestZone(clock.OffsetAt(counted)));
    return Engine::LocalTime(counted.sinceYearOne() + offset);
}

} // namespace Orlep::Backend
