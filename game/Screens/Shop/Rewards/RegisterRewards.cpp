#include "game/Screens/Shop/Rewards/RegisterRewards.h"

#include "game/Screens/Common/AdAudio.h"
#include "game/Screens/Common/Interstitial/Interstitial.h"
#include "game/Screens/Common/Interstitial/InterstitialPresenter.h"
#include "game/Screens/Common/RewardedVideo.h"
#include "game/Screens/Shop/Rewards/RewardChecker.h"

namespace Orlep {

void RegisterRewards(Container& scope) {
    scope.Add<AdAudio>();
    scope.Add<RewardedVideoContext>();
    scope.Add<Interstitial, IInterstitialChecker>();
    scope.Add<InterstitialPresenter, IInterstitialPresenter>();
    scope.Add<RewardChecker, IRewardChecker>();
}

} // namespace Orlep
