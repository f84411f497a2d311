/*
 * Declares the dialog that sells stamina for coins or a video. It reads the player's state through
 * its dependencies, passes it to the presenter at opening and refreshes it with each Tick.
 */
#pragma once

#include "game/Screens/Common/IShopRepository.h"
#include "game/Screens/Shop/Rewards/StaminaRecover/StaminaRecoverPresenter.h"

namespace Orlep {

class IBundleDataRepository;
class IBundlePurchaseManager;
class IDailyManager;
class ILogDataManager;
class IPlayerDataController;
class IStaminaController;

/// All hearts back for coins, or one for a video.
class StaminaRecover final : public VideoOfferModal {
public:
    // All members are references, so the copy kept in m_Deps needs these objects to outlive the
    // dialog.
    struct Deps {
        const RewardedVideoContext& videos;
        IStaminaRecoverPresenter& presenter;
        const IBundleDataRepository& bundles;
        IBundlePurchaseManager& purchases;
        IStaminaController& stamina;
        IPlayerDataController& player;
        IDailyManager& daily;
        IShopRepository& shop;
        ILogDataManager& actionLog;
    };
    explicit StaminaRecover(Deps deps);

    Task<> Begin() override;
    void Tick(float) override { UpdateView(); }

private:
    // Called by VideoOfferModal::Close once a reward has been earned.
    void GrantReward() override;
    void RecoverForCoins();
    void UpdateView();
    int CoinCost() const;

    Deps m_Deps;
};

} // namespace Orlep
