/*
 * Declares the holder of the shop's record, which is one ShopUserData value that the queries read
 * and the Add methods change in place. Load comes first, since it replaces whatever was added
 * before it.
 */
#pragma once

#include "game/Data/ShopUserData.h"
#include "game/Player/IShopUserDataController.h"

namespace Orlep {

/// The count of a lasting effect in the record; null for any other item.
int ShopUserData::* EffectCounterOf(LogItemId id);

class ShopUserDataController : public IShopUserDataController {
public:
    explicit ShopUserDataController(const Engine::IClock& clock) : m_Clock(clock) {}

    // This is a reference to the live record, so a caller who keeps it sees later purchases and a
    // later Load.
    const ShopUserData& shopUserData() const override { return m_Data; }
    void Load(const ShopUserData& data) override { m_Data = data; }

    int GetBundleBuyedAmount(int bundleId) const override;
    std::optional<Engine::LocalTime> GetBundleBuyedTime(int bundleId) const override;
    void AddBundleBuyedAmount(int bundleId, int amount, Engine::LocalTime dateTime, bool isReset) override;
    void AddEffectStock(LogItemId id, int amount) override;

    bool IsResetStock(int bundleId, LogStockResetType resetType) const override;
    bool CheckStock(int bundleId, int stock, LogStockResetType resetType) const override;

    Engine::LocalTime AddSubscriptionAdSkipTime(int seconds) override;
    Engine::LocalTime AddSubscriptionAdEraseTime(int seconds) override;
    Engine::LocalTime AddSubscriptionMove3Time(int seconds) override;

private:
    const ShopStockData* FindStock(int bundleId) const;
    Engine::LocalTime Extend(Engine::LocalTime& end, int seconds) const;

    // The clock is not owned and must outlive the controller.
    const Engine::IClock& m_Clock;
    ShopUserData m_Data;
};

} // namespace Orlep
