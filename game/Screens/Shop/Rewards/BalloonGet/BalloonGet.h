#pragma once

#include "game/Screens/Shop/Rewards/BalloonGet/BalloonGetPresenter.h"

namespace Orlep {

class IBundleDataRepository;
class IBundlePurchaseManager;
class IGameInformationController;
class IPlayerDataController;
class IRewardChecker;

/// The balloon's coins, for a video. Opening the dialog uses the balloon up, whether or not the player takes them.
class BalloonGet final : public VideoOfferModal {
public:
    struct Deps {
        const RewardedVideoContext& videos;
        IBalloonGetPresenter& presenter;
        const IBundleDataRepository& bundles;
        IBundlePurchaseManager& purchases;
        IPlayerDataController& player;
        IRewardChecker& rewardChecker;
        IGameInformationController& information;
    };
    explicit BalloonGet(Deps deps)
        : VideoOfferModal(deps.videos, ModalIndex::BalloonGet, deps.presenter), m_Deps(deps) {}

    Task<> Begin() override;

private:
    void GrantReward() override;
    int CoinAmount() const;

    Deps m_Deps;
};

} // namespace Orlep
