/*
 * Keeps the shop's record: how much of each bundle was bought and when, the counts of lasting
 * effects, and the ends of the subscription periods. A purchase is written by AddBundleBuyedAmount
 * and read back by CheckStock, which decides from the amount, the limit and the date whether
 * another is allowed. The clock supplies the present for both the daily reset and the periods.
 */
#include "game/Economy/ShopUserDataController.h"

#include "game/Data/DatetimeFormat.h"
#include "game/Data/GameDay.h"
#include "game/Data/PlayerData.h"

namespace Orlep {

using Engine::LocalTime;

int ShopUserData::* EffectCounterOf(LogItemId id) {
    switch (id) {
    case LogItemId::EffectAdErase: return &ShopUserData::effectAdErase;
    case LogItemId::EffectAdSkip: return &ShopUserData::effectAdSkip;
    case LogItemId::EffectLife2: return &ShopUserData::effectLife2;
    case LogItemId::EffectLife4: return &ShopUserData::effectLife4;
    case LogItemId::EffectCat: return &ShopUserData::effectCat;
    case LogItemId::EffectDaruma: return &ShopUserData::effectDaruma;
    default: return nullptr;
    }
}

// The pointer leads into the record's own list, so use it before a purchase adds a row or Load
// replaces the list.
const ShopStockData* ShopUserDataController::FindStock(int bundleId) const {
    const auto found = std::ranges::find(m_Data.shopStockDatas, bundleId, &ShopStockData::bundleId);
    return found == m_Data.shopStockDatas.end() ? nullptr : &*found;
}

int ShopUserDataController::GetBundleBuyedAmount(int bundleId) const {
    const ShopStockData* stock = FindStock(bundleId);
    return stock ? stock->amount : 0;
}

std::optional<LocalTime> ShopUserDataController::GetBundleBuyedTime(int bundleId) const {
    const ShopStockData* stock = FindStock(bundleId);
    return stock ? std::optional(stock->dateTime(m_Clock)) : std::nullopt;
}

void ShopUserDataController::AddBundleBuyedAmount(int bundleId, int amount, LocalTime dateTime, bool isReset) {
    auto& stocks = m_Data.shopStockDatas;
    const auto found = std::ranges::find(stocks, bundleId, &ShopStockData::bundleId);
    ShopStockData& stock = found == stocks.end() ? stocks.emplace_back() : *found;
    // The right side is worked out before the row is overwritten, so the old amount is still
    // readable. With 3 bought and 2 more, the row holds 5, or 2 if isReset is true. The date is
    // replaced too, so a reset is judged by the latest purchase.
    stock = {bundleId, AddSaturated(isReset ? 0 : stock.amount, amount), DatetimeFormat::ToClientText(dateTime)};
}

void ShopUserDataController::AddEffectStock(LogItemId id, int amount) {
    // An id without a counter is ignored without an error.
    if (const auto counter = EffectCounterOf(id)) m_Data.*counter = AddSaturated(m_Data.*counter, amount);
}

// Only the daily type can reset. A bundle that was never bought has no date and counts as reset.
bool ShopUserDataController::IsResetStock(int bundleId, LogStockResetType resetType) const {
    if (resetType != LogStockResetType::Daily) return false;
    const auto boughtAt = GetBundleBuyedTime(bundleId);
    return !boughtAt || GameDay::IsResetDaily(*boughtAt, m_Clock.Now());
}

bool ShopUserDataController::CheckStock(int bundleId, int stock, LogStockResetType resetType) const {
    // A limit of 0 means unlimited. With a limit of 3 and 3 bought, a daily bundle becomes
    // available again after the reset. The old amount stays in the record until a purchase is
    // added with isReset.
    return stock == 0 || GetBundleBuyedAmount(bundleId) < stock || IsResetStock(bundleId, resetType);
}

LocalTime ShopUserDataController::AddSubscriptionAdSkipTime(int seconds) {
    return Extend(m_Data.subscriptionAdSkipLimit, seconds);
}

LocalTime ShopUserDataController::AddSubscriptionAdEraseTime(int seconds) {
    return Extend(m_Data.subscriptionAdEraseLimit, seconds);
}

LocalTime ShopUserDataController::AddSubscriptionMove3Time(int seconds) {
    return Extend(m_Data.subscriptionMove3Limit, seconds);
}

// Adds to the later of the old end and now, so a running period grows and an expired one restarts.
// At 12:00:10.4, 60 seconds turn an end of 12:05:00 into 12:06:00, and an end of 12:00:00 into
// 12:01:11. It can be const because it writes through the reference that its callers pass.
LocalTime ShopUserDataController::Extend(LocalTime& end, int seconds) const {
    // The save keeps whole seconds, so the end is rounded up to one: what was granted is never cut short.
    end = (std::max(end, m_Clock.Now()) + std::chrono::seconds(seconds)).CeilSecond();
    return end;
}

} // namespace Orlep
