/*
 * Shows how many coins the balloon holds and pays them out as a bundle purchase. Begin and
 * GrantReward both read the number from the bundle, so the dialog and the messages agree with it.
 */
#include "game/Screens/Shop/Rewards/BalloonGet/BalloonGet.h"

#include "game/Economy/IBundleDataRepository.h"
#include "game/Economy/IBundlePurchaseManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Screens/Common/IRewardChecker.h"

namespace Orlep {

Task<> BalloonGet::Begin() {
    // Read first, because a missing bundle or coin entry throws, and the balloon's status is then
    // still unchanged.
    const int coins = CoinAmount();
    m_Deps.rewardChecker.ChangeBalloonStatus(false);
    return m_Deps.presenter.Open(coins, hasAdSkip());
}

int BalloonGet::CoinAmount() const {
    if (const LogBundleData* bundle = m_Deps.bundles.Find(LogBundleId::BundleBalloon)) {
        const auto coins = std::ranges::find(bundle->itemList, LogItemId::FreeCoin, &LogBundleItemData::logItemId);
        if (coins != bundle->itemList.end()) return coins->amount;
    }
    throw std::logic_error("商品マスタに風船用のコインが見つかりません");
}

void BalloonGet::GrantReward() {
    // Read before the updates go off: a throw after that would leave the header frozen.
    const int coins = CoinAmount();
    // The header keeps its old total until the coins have flown in. The store switches the updates back on.
    m_Deps.player.SetEnableAutoUpdate(false);
    m_Deps.purchases.PurchaseBundle(LogBundleId::BundleBalloon, LogAction::AdReward);
    m_Deps.information.PlayCommonText("STR_INFORMATION_004", coins);
    m_Deps.rewardChecker.PlayBalloonReward(coins);
}

} // namespace Orlep
