/*
 * Keeps a running total of collected coins, raised by AddCollectedCoin and read by collectedCoin
 * and GetRemainingCoin, and answers everything else with fixed values or does nothing.
 */
#pragma once

#include "game/Player/IDailyManager.h"

namespace Orlep {

/// A day that never ends and brings no customers.
class MockDailyManager : public IDailyManager {
public:
    int collectedCoin() const override { return m_CollectedCoin; }
    Engine::LocalTime resetTime() const override { return {}; }
    int dailyCoinLimit() const override { return 150; }
    int dailyAdStamina() const override { return 3; }
    int dailyAdStock() const override { return 3; }

    int GetSpawnableCoin() const override { return 0; }
    void AddCollectedCoin(int add) override { m_CollectedCoin += add; }
    // After 40 collected coins this gives 150 - 40 = 110. SetRemainingCoin has no influence on it,
    // nor does GetSpawnableCoin follow it.
    int GetRemainingCoin() const override { return dailyCoinLimit() - m_CollectedCoin; }

    void Load(Engine::LocalTime, int, int, int) override {}
    void EffectShopItem(LogItemId) override {}
    void CheckChangeDay() override {}
    void SetReset() override {}
    void SetRemainingCoin(int) override {}
    void SubDailyAdStamina() override {}
    void SubDailyAdStock() override {}
    void ReplenishStock() override {}

private:
    int m_CollectedCoin = 0;
};

} // namespace Orlep
