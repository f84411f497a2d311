/*
 * Declares the keeper of the daily counters. The counters and m_BeforeTime belong together: the
 * time tells which game day the numbers are for, so they are loaded and reset as one. There is no
 * timer, so a new day begins only when a call leads to CheckChangeDay.
 */
#pragma once

#include "game/Data/Parameter.h"
#include "game/Player/IDailyManager.h"

namespace Corvane {
class ILogger;
}

namespace Orlep {

class ICustomerManager;
class IFacilityManager;
class IGameInformationController;
class ILogDataManager;
class IShopUserDataController;

class DailyManager : public IDailyManager {
public:
    // The number of heart videos that a new day starts with.
    static constexpr int s_MaxDailyAdStamina = 3;

    // References to services that must outlive the manager.
    struct Deps {
        Engine::IClock& clock;
        Corvane::ILogger& logger;
        IParameter& parameter;
        ILogDataManager& actionLog;
        IShopUserDataController& shop;
        IFacilityManager& facilities;
        ICustomerManager& customers;
        IGameInformationController& ticker;
    };

    explicit DailyManager(Deps deps);

    int collectedCoin() const override { return m_CollectedCoin; }
    Engine::LocalTime resetTime() const override { return m_BeforeTime; }
    // Added up on each call, so a change of the parameter or the bonus takes effect at once.
    int dailyCoinLimit() const override { return m_Deps.parameter.dailyCoinLimit + m_DailyCoinLimitAdd; }
    int dailyAdStamina() const override { return m_DailyAdStamina; }
    int dailyAdStock() const override { return m_DailyAdStock; }

    void Load(Engine::LocalTime saveTime, int collectedCoin, int dailyAdStamina, int dailyAdStock) override;
    void EffectShopItem(LogItemId id) override;

    void CheckChangeDay() override;
    void SetReset() override;

    int GetSpawnableCoin() const override;
    void AddCollectedCoin(int add) override;
    void SetRemainingCoin(int percent) override;
    int GetRemainingCoin() const override;

    void SubDailyAdStamina() override;
    void SubDailyAdStock() override;
    void ReplenishStock() override;

private:
    void ResetDaily();
    // Use this instead of assigning m_CollectedCoin, or the shelves keep showing the old stock.
    void SetCollectedCoin(int coin);
    void AnnounceRestock();

    Deps m_Deps;
    int m_CollectedCoin;
    // Either 0 or the bonus of EffectCat. Load derives it again from the shop's record.
    int m_DailyCoinLimitAdd = 0;
    int m_DailyAdStamina;
    int m_DailyAdStock;
    Engine::LocalTime m_BeforeTime; ///< A moment of the game day that the counters belong to.
};

} // namespace Orlep
