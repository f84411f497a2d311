/*
 * Answers questions about purchases and stock with fixed values and drops whatever callers try to
 * record, so the user data stays as it was constructed. The clock matters just to the three
 * subscription methods.
 */
#pragma once

#include "game/Data/ShopUserData.h"
#include "game/Player/IShopUserDataController.h"

namespace Orlep {

/// A shop in which nothing has been bought and nothing is in stock.
class MockShopUserDataController : public IShopUserDataController {
public:
    explicit MockShopUserDataController(const Engine::IClock& clock) : m_Clock(clock) {}

    const ShopUserData& shopUserData() const override { return m_Data; }
    void Load(const ShopUserData&) override {}

    int GetBundleBuyedAmount(int) const override { return 0; }
    std::optional<Engine::LocalTime> GetBundleBuyedTime(int) const override { return std::nullopt; }
    void AddBundleBuyedAmount(int, int, Engine::LocalTime, bool) override {}
    void AddEffectStock(LogItemId, int) override {}

    bool IsResetStock(int, LogStockResetType) const override { return false; }
    bool CheckStock(int, int, LogStockResetType) const override { return false; }

    // No time is added and nothing is stored: whatever number is passed, the answer is the present
    // moment.
    Engine::LocalTime AddSubscriptionAdSkipTime(int) override { return m_Clock.Now(); }
    Engine::LocalTime AddSubscriptionAdEraseTime(int) override { return m_Clock.Now(); }
    Engine::LocalTime AddSubscriptionMove3Time(int) override { return m_Clock.Now(); }

private:
    // Held by reference, so the clock must outlive this object.
    const Engine::IClock& m_Clock;
    ShopUserData m_Data;
};

} // namespace Orlep
