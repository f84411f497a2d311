/*
 * Holds one PlayerData in memory and publishes a view of it through onUpdate when it is replaced
 * or its coins change. The coin methods change the data first and then go through ShowTotalIf,
 * which updates the shown number and publishes. Using story points changes the data without
 * publishing.
 */
#pragma once

#include "game/Player/IPlayerDataController.h"

namespace Orlep {

/// A wallet that starts empty, logs nothing, and always shows its real total.
class MockPlayerDataController : public IPlayerDataController {
public:
    Engine::Stream<PlayerViewData> onUpdate() override { return m_OnUpdate; }
    Engine::Stream<CustomerPaymentResultData> onGenerateCoin() override { return {}; }
    void GenerateCoin(const CustomerPaymentResultData&) override {}

    PlayerData& playerData() override { return m_Data; }
    void SetPlayerData(const PlayerData& data) override {
        m_Data = data;
        m_OnUpdate.Publish(CreateViewData());
    }

    bool enableAutoUpdate() const override { return m_EnableAutoUpdate; }
    // Merely remembered: the coin methods publish whether this is on or off.
    void SetEnableAutoUpdate(bool enable) override { m_EnableAutoUpdate = enable; }

    int GetHaveCoin() const override { return m_Data.totalCoin(); }
    void AddPaidCoin(int coin) override {
        m_Data.AddPaidCoin(coin);
        ShowTotalIf(true);
    }
    void AddFreeCoin(int coin) override {
        m_Data.AddFreeCoin(coin);
        ShowTotalIf(true);
    }
    // The payment runs first, as the argument. If Pay returns false, nothing is published and the
    // caller gets false.
    bool SubCoin(int price) override { return ShowTotalIf(m_Data.Pay(price)); }
    bool SubFreeCoin(int price) override { return ShowTotalIf(m_Data.PayWithFreeCoins(price)); }

    bool CheckHasSP(int num) const override { return m_Data.storyPoint >= num; }
    void UseSP(int num, LogAction) override { m_Data.UseStoryPoints(num); }

    PlayerViewData CreateViewData() const override { return PlayerViewData::Of(m_Data); }

private:
    bool ShowTotalIf(bool hasChanged) {
        if (!hasChanged) return false;
        // Must precede CreateViewData, which builds the view from m_Data.
        m_Data.coinViewNum = m_Data.totalCoin();
        m_OnUpdate.Publish(CreateViewData());
        return true;
    }

    PlayerData m_Data;
    bool m_EnableAutoUpdate = true;
    Engine::Subject<PlayerViewData> m_OnUpdate;
};

} // namespace Orlep
