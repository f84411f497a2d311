/*
 * Sells bundles for coins, grants bundles that were paid for in money and charges for continues. A
 * bundle purchase looks up the catalogue entry, makes its checks, grants the items one by one,
 * logs what the player then holds and finally counts the purchase against the stock. Each item id
 * is routed to the controller that owns it. Continues share the payment step with coin bundles but
 * grant no items here. The state lives in the injected controllers, so checks have to come before
 * the first change.
 */
#include "game/Economy/BundlePurchaseManager.h"

#include "game/Data/DatetimeFormat.h"
#include "game/Data/IdList.h"
#include "game/Economy/BundleStock.h"
#include "game/Economy/IBundleDataRepository.h"
#include "game/Economy/ShopUserDataController.h"
#include "game/Player/ICandyStoreManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IStaminaController.h"
#include "game/Server/ApiUtility.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

using Engine::LocalTime;
using enum LogItemId;

namespace {

// The n-th continue stands at index n - 1, so the order matters. The length also decides where the
// surcharge begins.
constexpr std::array ContinueBundles{LogBundleId::BundleContinue1, LogBundleId::BundleContinue2,
                                     LogBundleId::BundleContinue3, LogBundleId::BundleContinue4,
                                     LogBundleId::BundleContinue5};
/// What each continue after the last of those costs more than the one before.
constexpr std::int64_t s_ContinueAddPrice = 1000;

// A range test, so the puzzle items must stay contiguous in LogItemId. Both reading and granting
// rely on it to pick the item stock controller.
bool IsPuzzleItem(LogItemId id) {
    return id >= ItemHammer && id <= ItemRainbow;
}

} // namespace

bool BundlePurchaseManager::CheckStockByBundle(const LogBundleData& bundle) const {
    return IsInStock(m_Deps.shop, bundle);
}

bool BundlePurchaseManager::CheckStockByStoreBundle(const LogStoreBundleData& bundle) const {
    return IsInStock(m_Deps.shop, bundle);
}

auto BundlePurchaseManager::PurchaseBundle(LogBundleId id, LogAction action) -> Result {
    const LogBundleData* bundle = m_Deps.bundles.Find(id);
    if (!bundle) return Result::InvalidId;
    if (m_Deps.player.GetHaveCoin() < bundle->price) return Result::ShortageCoin;
    if (!CheckStockByBundle(*bundle)) return Result::OutOfStock;

    // AddItems runs as an argument, so the items are granted before PayAndLog takes the price. The
    // holdings it returns are therefore those from before the payment, while the wallet balances
    // in the same log entry are read after it.
    PayAndLog(id, bundle->price, 0, AddItems(bundle->itemList), action);
    CountPurchase(bundle->ledgerId(), *bundle);
    return Result::OK;
}

auto BundlePurchaseManager::PurchaseStoreBundle(LogStoreBundleId id, Decimal price, std::string transactionId,
                                                LocalTime time, std::string currencyCode, LogAction action) -> Result {
    const LogStoreBundleData* bundle = m_Deps.bundles.Find(id);
    if (!bundle) return Result::InvalidId;
    // There is no coin check here, because the price was paid in money. The stock still has to be
    // checked before anything is granted.
    if (!CheckStockByStoreBundle(*bundle)) return Result::OutOfStock;

    m_Deps.actionLog.AppendStorePurchaseItem(id, price, std::move(transactionId), time, std::move(currencyCode),
                                             AddItems(bundle->itemList), action);
    CountPurchase(bundle->ledgerId(), *bundle);
    return Result::OK;
}

// A number past the list takes the last listed price plus the surcharge for each step beyond. With
// the catalogue's prices, continue 7 is clamped to 5, lies 2 beyond and costs 4900 + 2 * 1000 =
// 6900. Zero or a negative number is priced like the first continue, 900.
auto BundlePurchaseManager::PriceOfContinue(int continueCount) const -> Price {
    const int listed = std::clamp<int>(continueCount, 1, ContinueBundles.size());
    const LogBundleData* bundle = m_Deps.bundles.Find(ContinueBundles[listed - 1]);
    if (!bundle) return {};
    const int beyondListed = std::max(continueCount, listed) - listed;
    return {bundle, AddSaturated(bundle->price, beyondListed * s_ContinueAddPrice)};
}

// Adds up the prices from paidCount + 1 to continueCount and compares the sum with the coins held.
// For continueCount 3 and paidCount 1 that is 1900 + 2900 = 4800. One price that is missing from
// the catalogue makes the whole check fail with InvalidId.
auto BundlePurchaseManager::CheckContinue(int continueCount, int paidCount) const -> Result {
    int coins = 0;
    for (int count = std::max(paidCount, 0) + 1;; ++count) {
        const Price price = PriceOfContinue(count);
        if (!price.bundle) return Result::InvalidId;
        coins = AddSaturated(coins, price.coins);
        // Tested after adding, so at least one continue is priced even when continueCount is not
        // above paidCount.
        if (count >= continueCount) break;
    }
    return m_Deps.player.GetHaveCoin() < coins ? Result::ShortageCoin : Result::OK;
}

auto BundlePurchaseManager::PurchaseContinue(int continueCount, LogAction action) -> Result {
    // Passing the number before this one as paid narrows the sum to a single price, the same one
    // that is charged below. This check also guarantees that price.bundle is not null further
    // down.
    const Result check = CheckContinue(continueCount, continueCount - 1);
    if (check != Result::OK) return check;
    const Price price = PriceOfContinue(continueCount);
    PayAndLog(price.bundle->logBundleId, price.coins, continueCount, {}, action);
    return Result::OK;
}

void BundlePurchaseManager::PayAndLog(LogBundleId id, int price, int continueCount, std::vector<PurchaseItem> items,
                                      LogAction action) {
    // The coins go first, so that the log entry carries the balances left after the payment.
    m_Deps.player.SubCoin(price);
    const PlayerData& wallet = m_Deps.player.playerData();
    m_Deps.actionLog.AppendPurchaseItem(id, 1, continueCount, wallet.freeCoin, wallet.paidCoin, std::move(items),
                                        action);
}

// Bundles without a limit leave no trace in the stock ledger. For the others, whether the old
// count has lapsed is asked before the new purchase is written.
void BundlePurchaseManager::CountPurchase(int ledgerId, const BundleData& bundle) {
    if (bundle.stock <= 0) return;
    const bool isReset = m_Deps.shop.IsResetStock(ledgerId, bundle.resetType);
    m_Deps.shop.AddBundleBuyedAmount(ledgerId, 1, m_Deps.clock.Now(), isReset);
}

// Returns one entry per item id with the final holding, not the amounts granted. If a list named
// FreeCoin twice, with 100 and then 50, a player with 0 would get one entry of 150. One reading of
// the clock serves the whole list, so the remaining seconds are all measured from the same moment.
std::vector<PurchaseItem> BundlePurchaseManager::AddItems(const std::vector<LogBundleItemData>& items) {
    const LocalTime now = m_Deps.clock.Now();
    std::vector<PurchaseItem> holdings;
    for (const LogBundleItemData& item : items) {
        const auto earlier = std::ranges::find(holdings, item.logItemId, &PurchaseItem::itemId);
        PurchaseItem& holding = earlier == holdings.end() ? holdings.emplace_back() : *earlier;
        holding = {item.logItemId, AddItem(item, now).after};
    }
    return holdings;
}

// Measures the holding around the grant, so the result reflects what the controllers really did.
// Barrier and season items are not passed to Give; their new value is only calculated, for example
// 0 + 1 = 1 for a barrier.
auto BundlePurchaseManager::AddItem(const LogBundleItemData& item, LocalTime now) -> Grant {
    const int before = Holding(item.logItemId, now);
    if (item.logItemId == ItemBarrier || item.logItemId == ItemSeason)
        return {before, AddSaturated(before, item.amount)};
    Give(item);
    return {before, Holding(item.logItemId, now)};
}

// Ids are sorted out from the special to the general: coins, barrier, puzzle items and effect
// counters return a count. What remains is taken as a timed item and yields the seconds to its
// end, with 0 once that has passed.
int BundlePurchaseManager::Holding(LogItemId id, LocalTime now) const {
    const PlayerData& player = m_Deps.player.playerData();
    if (id == FreeCoin) return player.freeCoin;
    if (id == PaidCoin) return player.paidCoin;
    if (id == ItemBarrier) return player.enableBarrier ? 1 : 0;
    if (IsPuzzleItem(id)) return m_Deps.items.Count(id);
    if (const auto counter = EffectCounterOf(id)) return m_Deps.shop.shopUserData().*counter;
    return std::max(0, ApiUtility::SubDateTimeToSeconds(PeriodEnd(id), now));
}

// The two heart periods are stored as text and have to be parsed; the others are already times. An
// id without a period gets the earliest time, which Holding then treats as long over.
LocalTime BundlePurchaseManager::PeriodEnd(LogItemId id) const {
    const StaminaData& hearts = m_Deps.stamina.staminaData();
    const ShopUserData& shop = m_Deps.shop.shopUserData();
    switch (id) {
    case SubscriptionLifeInfinity: return DatetimeFormat::ParseOrEarliest(hearts.infiniteEndTime, m_Deps.clock);
    case SubscriptionLifeUnrecover: return DatetimeFormat::ParseOrEarliest(hearts.unrecoverEndTime, m_Deps.clock);
    case SubscriptionRocketInfinity: return m_Deps.items.itemStockData().infiniteRocketLimit;
    case SubscriptionBombInfinity: return m_Deps.items.itemStockData().infiniteBombLimit;
    case SubscriptionRainbowInfinity: return m_Deps.items.itemStockData().infiniteRainbowLimit;
    case SubscriptionAdErase: return shop.subscriptionAdEraseLimit;
    case SubscriptionAdSkip: return shop.subscriptionAdSkipLimit;
    case SubscriptionMove3: return shop.subscriptionMove3Limit;
    default: return LocalTime::Min();
    }
}

void BundlePurchaseManager::Give(const LogBundleItemData& item) {
    // The binding follows the order in which LogBundleItemData declares its fields. Swapping
    // amount and duration there would compile and mix them up here.
    const auto [id, amount, duration] = item;
    const std::chrono::seconds period(duration);
    switch (id) {
    case FreeCoin: m_Deps.player.AddFreeCoin(amount); break;
    case PaidCoin: m_Deps.player.AddPaidCoin(amount); break;
    case SubscriptionLifeInfinity: m_Deps.stamina.AddInfiniteStaminaTime(period); break;
    case SubscriptionLifeUnrecover: m_Deps.stamina.AddUnrecoverTime(period); break;
    case SubscriptionRocketInfinity: m_Deps.items.AddInfiniteRocketTime(period); break;
    case SubscriptionBombInfinity: m_Deps.items.AddInfiniteBombTime(period); break;
    case SubscriptionRainbowInfinity: m_Deps.items.AddInfiniteRainbowTime(period); break;
    case SubscriptionAdErase: m_Deps.shop.AddSubscriptionAdEraseTime(duration); break;
    case SubscriptionAdSkip: m_Deps.shop.AddSubscriptionAdSkipTime(duration); break;
    case SubscriptionMove3: m_Deps.shop.AddSubscriptionMove3Time(duration); break;
    // Puzzle items and effects are recognised by the same two tests as in Holding. An id that
    // matches neither is granted nothing.
    default:
        if (IsPuzzleItem(id)) m_Deps.items.Add(id, amount);
        if (EffectCounterOf(id)) GiveEffect(id, amount);
    }
}

// Raises the effect's counter first and then informs the controllers that the effect touches. The
// cat and the daruma also add a facility, and the facility list is logged after that so that it
// includes the new one.
void BundlePurchaseManager::GiveEffect(LogItemId id, int amount) {
    m_Deps.shop.AddEffectStock(id, amount);
    if (id == EffectLife2 || id == EffectLife4) {
        m_Deps.stamina.EffectShopItem(id);
    } else if (id == EffectCat) {
        m_Deps.facilities.AddFacility(FacilityId::Manekineko);
        m_Deps.candyStore.EffectShopItem(id);
        m_Deps.daily.EffectShopItem(id);
        LogFacilities();
    } else if (id == EffectDaruma) {
        m_Deps.facilities.AddFacility(FacilityId::Daruma);
        m_Deps.stamina.EffectShopItem(id);
        LogFacilities();
    }
}

// Sends the whole list of ids, not just the addition. The action is fixed to Shop, since the
// action of the purchase is not passed down this far.
void BundlePurchaseManager::LogFacilities() {
    m_Deps.actionLog.AppendUpdateData(LogDataId::FacilityIdList, JoinIds(m_Deps.facilities.facilityIdList()),
                                      LogAction::Shop);
}

} // namespace Orlep
