/*
 * Lists the classes behind ads and video rewards in a container, along with the interfaces they
 * are asked for by. The shared parts come first, then the grandmother's dialogs, then the three
 * single offers. The offers have a modal and a presenter but no repository.
 */
#include "game/Screens/Shop/Rewards/RegisterRewards.h"

#include "game/Screens/Common/AdAudio.h"
#include "game/Screens/Common/Interstitial/Interstitial.h"
#include "game/Screens/Common/Interstitial/InterstitialPresenter.h"
#include "game/Screens/Common/RewardedVideo.h"
#include "game/Screens/Shop/Rewards/BalloonGet/BalloonGet.h"
#include "game/Screens/Shop/Rewards/GrandmaReward/RewardModal.h"
#include "game/Screens/Shop/Rewards/GrandmaReward/RewardPresenter.h"
#include "game/Screens/Shop/Rewards/ReplenishStock/ReplenishStock.h"
#include "game/Screens/Shop/Rewards/RewardChecker.h"
#include "game/Screens/Shop/Rewards/RewardConfirm/RewardConfirm.h"
#include "game/Screens/Shop/Rewards/StaminaRecover/StaminaRecover.h"

namespace Orlep {

void RegisterRewards(Container& scope) {
    scope.Add<AdAudio>();
    // RewardModal, BalloonGet and ReplenishStock take this context in their Deps, so it belongs in
    // the same scope.
    scope.Add<RewardedVideoContext>();
    scope.Add<Interstitial, IInterstitialChecker>();
    scope.Add<InterstitialPresenter, IInterstitialPresenter>();
    scope.Add<RewardChecker, IRewardChecker>();

    scope.Add<RewardModal, IModal>();
    scope.Add<RewardPresenter, IRewardPresenter>();
    scope.Add<RewardConfirm, IModal, IRewardConfirm>();
    scope.Add<RewardConfirmPresenter, IRewardConfirmPresenter>();
    // Carries the granted reward from RewardModal to the confirmation, so both have to get the
    // same one.
    scope.Add<RewardConfirmRepository, IRewardConfirmRepository>();

    scope.Add<BalloonGet, IModal>();
    scope.Add<BalloonGetPresenter, IBalloonGetPresenter>();
    scope.Add<StaminaRecover, IModal>();
    scope.Add<StaminaRecoverPresenter, IStaminaRecoverPresenter>();
    scope.Add<ReplenishStock, IModal>();
    scope.Add<ReplenishStockPresenter, IReplenishStockPresenter>();
}

} // namespace Orlep
