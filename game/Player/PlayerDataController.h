/*
 * Owns the single PlayerData that the screens, the wallet methods and the snapshots share. Coin
 * changes go out through one subject and customer payments through another, while story points are
 * logged and not published. Tick keeps the shown numbers level with the totals.
 */
#pragma once

#include "engine/Core/Tickable.h"
#include "game/Player/IPlayerDataController.h"

namespace Corvane {
class ILogger;
}

namespace Orlep {

class ILogDataManager;

class PlayerDataController : public IPlayerDataController, public Engine::ITickable {
public:
    PlayerDataController(ILogDataManager& actionLog, Corvane::ILogger& logger);

    Engine::Stream<PlayerViewData> onUpdate() override { return m_OnUpdate; }
    Engine::Stream<CustomerPaymentResultData> onGenerateCoin() override { return m_OnGenerateCoin; }

    PlayerData& playerData() override { return m_PlayerData; }
    void SetPlayerData(const PlayerData& data) override;

    bool enableAutoUpdate() const override { return m_EnableAutoUpdate; }
    void SetEnableAutoUpdate(bool enable) override { m_EnableAutoUpdate = enable; }

    void GenerateCoin(const CustomerPaymentResultData& payment) override;

    int GetHaveCoin() const override { return m_PlayerData.totalCoin(); }
    void AddPaidCoin(int coin) override;
    void AddFreeCoin(int coin) override;
    bool SubCoin(int price) override;
    bool SubFreeCoin(int price) override;

    // Callers ask this before UseSP, which returns nothing that would tell them of a shortage.
    bool CheckHasSP(int num) const override { return m_PlayerData.storyPoint >= num; }
    void UseSP(int num, LogAction logAction) override;

    PlayerViewData CreateViewData() const override { return PlayerViewData::Of(m_PlayerData); }

    void Tick() override;

private:
    // For changes that must show at once: sets the shown coins to the total, then publishes.
    void ShowTotalCoin();

    // Both services are held by reference and must outlive the controller.
    ILogDataManager& m_ActionLog;
    Corvane::ILogger& m_Logger;
    PlayerData m_PlayerData;
    bool m_EnableAutoUpdate = true;
    Engine::Subject<PlayerViewData> m_OnUpdate;
    Engine::Subject<CustomerPaymentResultData> m_OnGenerateCoin;
};

} // namespace Orlep
