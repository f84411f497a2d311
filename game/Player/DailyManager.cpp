/*
 * Counts the coins collected and the rewarded videos left in the current game day, and starts them
 * afresh when a reset time has passed. CheckChangeDay compares the stored time with the latest
 * reset and calls ResetDaily if it is older. Changes of the coin count after loading go through
 * SetCollectedCoin, which also updates the shelves. Load reads the shop's record, so that record
 * must be loaded first.
 */
#include "game/Player/DailyManager.h"

#include "engine/Core/Format.h"
#include "framework/Common/ILogger.h"
#include "game/Data/ConstantParams.h"
#include "game/Data/GameDay.h"
#include "game/Data/LogItemName.h"
#include "game/Data/ShopUserData.h"
#include "game/Player/ICustomerManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Player/SaveDataUtility.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

namespace {

/// No honest save is older than the game.
constexpr int FirstYear = 2025;
constexpr int FullPercent = 100;
constexpr std::string_view LogTimeFormat = "MM/dd/yyyy HH:mm:ss";

} // namespace

DailyManager::DailyManager(Deps deps)
    : m_Deps(deps),
      m_CollectedCoin(SaveDataUtility::GetInitialCollectedCoin()),
      m_DailyAdStamina(SaveDataUtility::GetInitialDailyAdStamina()),
      m_DailyAdStock(ConstantParams::s_AD_STOCK_COUNT),
      m_BeforeTime(deps.clock.Now()) {}

void DailyManager::Load(Engine::LocalTime saveTime, int collectedCoin, int dailyAdStamina, int dailyAdStock) {
    // Set before the counters, because a day change at the end of this method passes the limit on
    // to the shelves.
    m_DailyCoinLimitAdd = m_Deps.shop.shopUserData().effectCat > 0 ? m_Deps.parameter.effectManekinekoCoin : 0;

    // Setting the clock far back before quitting must not buy a fresh day.
    if (saveTime.calendar().year < FirstYear) {
        // The highest int leaves no coins for today under any limit, even one raised by EffectCat.
        m_CollectedCoin = std::numeric_limits<int>::max();
        m_DailyAdStamina = m_DailyAdStock = 0;
        // Dating the counters now keeps them at nothing until the next reset, which then starts a
        // normal day.
        m_BeforeTime = m_Deps.clock.Now();
        return;
    }

    m_CollectedCoin = collectedCoin;
    m_DailyAdStamina = dailyAdStamina;
    m_DailyAdStock = dailyAdStock;
    m_BeforeTime = saveTime;
    // Needs the saved time in m_BeforeTime, and replaces the counters just loaded if they belong
    // to an earlier day.
    CheckChangeDay();
}

void DailyManager::EffectShopItem(LogItemId id) {
    if (id != LogItemId::EffectCat) ThrowUnexpectedItem(id);
    // Assigned, not added, so applying the effect twice does not raise the limit twice.
    m_DailyCoinLimitAdd = m_Deps.parameter.effectManekinekoCoin;
}

void DailyManager::CheckChangeDay() {
    // The next reset less one day is the latest one. At 14:00 on 10 May that is 05:00 on 10 May,
    // so counters from 04:59 are reset and those from 05:00 are kept. After the clock is set back,
    // the stored time is the later one and nothing happens.
    if (m_BeforeTime >= GameDay::GetNextResetTime(m_Deps.clock.Now()) - std::chrono::days(1)) return;
    ResetDaily();
    AnnounceRestock();
}

void DailyManager::SetReset() {
    // Two days back is before the latest reset at any hour: at 03:00 on 10 May that reset was on 9
    // May, and this gives 8 May.
    m_BeforeTime = m_Deps.clock.Now().date() - std::chrono::days(2);
}

int DailyManager::GetSpawnableCoin() const {
    // Widened to 64 bits before the sign changes, since the negative of the lowest int does not
    // fit an int.
    return AddSaturated(GetRemainingCoin(), -std::int64_t{m_Deps.customers.GetUncollectedCoin()});
}

void DailyManager::AddCollectedCoin(int add) {
    SetCollectedCoin(AddSaturated(m_CollectedCoin, add));
}

void DailyManager::SetRemainingCoin(int percent) {
    // Turns the share left into the amount collected. With a limit of 200 and 25 percent, 200 * 75
    // / 100 gives 150 collected and 50 left. Multiplying first matters, as 75 / 100 alone would be
    // 0.
    SetCollectedCoin(dailyCoinLimit() * (FullPercent - std::clamp(percent, 0, FullPercent)) / FullPercent);
}

int DailyManager::GetRemainingCoin() const {
    return AddSaturated(dailyCoinLimit(), -std::int64_t{m_CollectedCoin});
}

void DailyManager::SubDailyAdStamina() {
    // The record is dated now, and its day's videos are counted by that date.
    CheckChangeDay();
    m_DailyAdStamina = AddSaturated(m_DailyAdStamina, -1);
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::DailyAdStamina, m_DailyAdStamina, LogAction::AdReward);
}

void DailyManager::SubDailyAdStock() {
    m_DailyAdStock = AddSaturated(m_DailyAdStock, -1);
}

// Empties the coin count but does not count the video itself; that is for SubDailyAdStock.
void DailyManager::ReplenishStock() {
    SetCollectedCoin(0);
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::CollectedCoin, 0, LogAction::AdReward);
    AnnounceRestock();
}

void DailyManager::ResetDaily() {
    const Engine::LocalTime now = m_Deps.clock.Now();
    // Logged before m_BeforeTime is overwritten, as the line shows both times.
    m_Deps.logger.Log(Engine::Format("DailyManager.ResetDaily() : {0} -> {1}", m_BeforeTime.ToString(LogTimeFormat),
                                     now.ToString(LogTimeFormat)));
    m_BeforeTime = now;
    SetCollectedCoin(0);
    m_DailyAdStamina = s_MaxDailyAdStamina;
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::DailyAdStamina, m_DailyAdStamina, LogAction::Init);
    m_DailyAdStock = ConstantParams::s_AD_STOCK_COUNT;
}

void DailyManager::SetCollectedCoin(int coin) {
    m_CollectedCoin = coin;
    // The remaining coins serve as the stock, so the shelves empty as coins are collected.
    m_Deps.facilities.SetStockState(GetRemainingCoin(), dailyCoinLimit());
}

void DailyManager::AnnounceRestock() {
    m_Deps.ticker.PlayCommonText("STR_INFORMATION_014", 0);
}

} // namespace Orlep
