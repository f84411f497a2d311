/*
 * Refills stamina for coins or adds one for a video. The coin path runs at the click and pops the
 * dialog, while the video path waits until the base class calls GrantReward during closing.
 */
#include "game/Screens/Shop/Rewards/StaminaRecover/StaminaRecover.h"

#include "game/Economy/IBundleDataRepository.h"
#include "game/Economy/IBundlePurchaseManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IStaminaController.h"
#include "game/Screens/Common/IShopRepository.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

StaminaRecover::StaminaRecover(Deps deps)
    : VideoOfferModal(deps.videos, ModalIndex::StaminaRecover, deps.presenter), m_Deps(deps) {
    Listen(m_Deps.presenter.onRecoverCoin(), [this] {
        PlayClick();
        RecoverForCoins();
    });
}

Task<> StaminaRecover::Begin() {
    return m_Deps.presenter.Open(CoinCost(), hasAdSkip(), m_Deps.stamina.IsFullOrInfinite(),
                                 m_Deps.stamina.GetNextRecoverTime(), m_Deps.daily.dailyAdStamina());
}

void StaminaRecover::UpdateView() {
    m_Deps.presenter.UpdateView(m_Deps.stamina.IsFullOrInfinite(), m_Deps.stamina.GetNextRecoverTime());
}

int StaminaRecover::CoinCost() const {
    const LogBundleData* bundle = m_Deps.bundles.Find(LogBundleId::BundleLife);
    if (!bundle) throw std::logic_error("商品マスタにライフ回復が見つかりません");
    return bundle->price;
}

void StaminaRecover::RecoverForCoins() {
    // Exactly the price is enough: at a price of 100, 99 coins lead to the coin tab of the shop,
    // with nothing spent and this dialog not popped.
    if (m_Deps.player.GetHaveCoin() < CoinCost()) {
        m_Deps.shop.Set({.defaultTab = ShopType::Coin});
        modals().Push(ModalIndex::Shop);
        return;
    }
    m_Deps.purchases.PurchaseBundle(LogBundleId::BundleLife, LogAction::Shop);
    m_Deps.stamina.FullRecover();
    // Logged after the refill, so that the entry holds the new stamina and not the old.
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::Stamina, m_Deps.stamina.staminaData().stamina, LogAction::Shop);
    modals().Pop();
}

void StaminaRecover::GrantReward() {
    // One video gives one stamina and uses up one of the day's videos.
    m_Deps.stamina.AddStamina(1);
    m_Deps.daily.SubDailyAdStamina();
}

} // namespace Orlep
