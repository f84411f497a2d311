#pragma once

#include "engine/Core/Time.h"
#include "game/Data/LogIds.h"

namespace Orlep {

/// The game day, which begins at 05:00: the coins that customers may still bring, and the rewarded videos left.
class IDailyManager {
public:
    virtual ~IDailyManager() = default;

    virtual int collectedCoin() const = 0;
    virtual int dailyCoinLimit() const = 0;
    /// Videos left today that give a heart, and that refill the stock.
    virtual int dailyAdStamina() const = 0;
    virtual int dailyAdStock() const = 0;
    /// The latest day's start that the counters have seen. A clock set back does not take it back.
    virtual Engine::LocalTime resetTime() const = 0;

    /// Counters from before the latest 05:00 start a new day; `countersTime` is the reset that they saw, or for an
    /// older save its time. One dated before 2025 leaves nothing for today.
    virtual void Load(Engine::LocalTime countersTime, int collectedCoin, int dailyAdStamina, int dailyAdStock) = 0;
    /// Applies EffectCat. Any other id raises std::invalid_argument.
    virtual void EffectShopItem(LogItemId id) = 0;

    /// Starts a new day if 05:00 has passed. The day has no timer of its own.
    virtual void CheckChangeDay() = 0;
    /// For the debug menu: the next check starts a new day.
    virtual void SetReset() = 0;

    /// What is left of the day's coins after those that the customers in the store carry.
    virtual int GetSpawnableCoin() const = 0;
    virtual void AddCollectedCoin(int add) = 0;
    /// For the debug menu.
    virtual void SetRemainingCoin(int percent) = 0;
    virtual int GetRemainingCoin() const = 0;

    virtual void SubDailyAdStamina() = 0;
    virtual void SubDailyAdStock() = 0;
    virtual void ReplenishStock() = 0;
};

} // namespace Orlep
