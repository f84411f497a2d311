#pragma once

#include "engine/Core/Stream.h"
#include "game/Data/CustomerData.h"
#include "game/Data/LogIds.h"
#include "game/Data/PlayerData.h"

namespace Orlep {

/// Holds the wallet and the progress counters. It logs only the story points that it spends: whoever grants or spends
/// coins logs that.
class IPlayerDataController {
public:
    virtual ~IPlayerDataController() = default;

    /// A snapshot after every change of coins, also when it equals the one before. Neither stream replays.
    virtual Engine::Stream<PlayerViewData> onUpdate() = 0;
    virtual Engine::Stream<CustomerPaymentResultData> onGenerateCoin() = 0;

    /// Screens change the counters in place. The reference stays valid across SetPlayerData.
    virtual PlayerData& playerData() = 0;
    virtual void SetPlayerData(const PlayerData& data) = 0;

    /// While on, the headers' numbers follow the totals every frame. A screen that counts a gain up switches it off.
    virtual bool enableAutoUpdate() const = 0;
    virtual void SetEnableAutoUpdate(bool enable) = 0;

    /// Passes a customer's payment on to the screen that lets the coins fly.
    virtual void GenerateCoin(const CustomerPaymentResultData& payment) = 0;

    virtual int GetHaveCoin() const = 0;
    /// A negative amount removes coins, down to 0.
    virtual void AddPaidCoin(int coin) = 0;
    virtual void AddFreeCoin(int coin) = 0;
    /// Spends paid coins first. False, with nothing changed, when there are too few.
    virtual bool SubCoin(int price) = 0;
    virtual bool SubFreeCoin(int price) = 0;

    virtual bool CheckHasSP(int num) const = 0;
    virtual void UseSP(int num, LogAction logAction) = 0;

    virtual PlayerViewData CreateViewData() const = 0;
};

} // namespace Orlep
