/*
 * Runs the grandmother's offer from the draw to the payout. Begin draws the rewards and opens the
 * list, a pick is remembered and starts the video, and Close pays out if the video earned a
 * reward. The pick in m_RewardData links these steps. A paid reward also starts the cooldown and
 * leads to a confirmation window.
 */
#include "game/Screens/Shop/Rewards/GrandmaReward/RewardModal.h"

#include "engine/Core/Format.h"
#include "game/Data/LotteryUserData.h"
#include "game/Economy/IBundleDataRepository.h"
#include "game/Economy/IBundlePurchaseManager.h"
#include "game/Economy/ILotteryDataManager.h"
#include "game/Economy/LotteryMasterManager.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ISeasonManager.h"
#include "game/Screens/Common/ICandyStoreGameMenu.h"
#include "game/Screens/Common/IRewardChecker.h"
#include "game/Screens/Shop/Rewards/GrandmaReward/RewardPresenter.h"
#include "game/Screens/Shop/Rewards/RewardConfirm/RewardConfirmRepository.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/ILotteryMasterRepository.h"

namespace Orlep {

RewardModal::RewardModal(Deps deps)
    : ModalBase(deps.videos.screen, ModalIndex::GrandmaReward, deps.presenter), m_Deps(deps) {
    DismissOn(m_Deps.presenter.onClose());
    Listen(m_Deps.presenter.onSelect(), [this](const LogBundleData& bundle) {
        PlayClick();
        // Stored before the video starts, since Close needs to know the pick when the reward is
        // due.
        m_RewardData = bundle;
        m_Video.Start();
    });
    Listen(m_Video.onEnd(), [this](RewardedVideo::Outcome outcome) {
        // With NoVideo the wait time is left as it was.
        if (outcome != RewardedVideo::Outcome::NoVideo) m_Deps.rewardChecker.InitGrandmaRewardWaitTime();
    });
}

Task<> RewardModal::Begin() {
    co_await m_Deps.presenter.Open(DrawRewards(), m_Video.hasAdSkip(), m_Deps.player.playerData().enableBarrier);
    // The offers count as viewed once the list has opened, not when they are drawn.
    m_Deps.lottery.ViewAdReward(m_Deps.clock.Now());
}

Task<> RewardModal::Close() {
    co_await m_Deps.presenter.Close();
    // Closing without an earned reward ends here, so nothing is granted and no cooldown starts.
    if (!m_Video.TakeReward()) co_return;

    GrantReward();
    StartCooldown();
    m_Deps.rewardChecker.InitGrandmaRewardWaitTime();
    m_Deps.rewardChecker.ChangeGrandmaStatus(false);
    // Set before the push, so that the confirmation has its reward when it begins.
    m_Deps.confirm.Set({m_RewardData});
    modals().Push(ModalIndex::GrandmaRewardConfirm);
}

std::vector<LogBundleData> RewardModal::DrawRewards() const {
    std::vector<LogBundleData> rewards;
    for (const int id : m_Deps.lottery.LotteryAdReward(m_Deps.clock.Now())) {
        const LogBundleData* bundle = m_Deps.bundles.Find(static_cast<LogBundleId>(id));
        // An id without a bundle stops the whole draw, and the dialog does not open.
        if (!bundle) throw std::invalid_argument(Format("抽選結果に不明な動画報酬タイプ : {0}", id));
        rewards.push_back(*bundle);
    }
    return rewards;
}

// The purchase is made for any pick. The barrier and the season need a further step, as they also
// change the player's data or the store.
void RewardModal::GrantReward() {
    m_Deps.purchases.PurchaseBundle(m_RewardData.logBundleId, LogAction::AdReward);
    if (m_RewardData.logBundleId == LogBundleId::BundleRewardBarrier) GrantBarrier();
    if (m_RewardData.logBundleId == LogBundleId::BundleRewardSeason) ChangeSeason();
}

void RewardModal::GrantBarrier() {
    m_Deps.player.playerData().enableBarrier = true;
    m_Deps.actionLog.AppendInitItem(LogItemId::ItemBarrier, 1, LogAction::AdReward);
}

void RewardModal::ChangeSeason() {
    m_Deps.seasons.ForceChangeSeason(Season::Empty, 0);
    // Not awaited, so Close goes on while the store changes.
    m_Deps.store.ForceChangeSeason().Forget();
    m_Deps.actionLog.AppendInitItem(LogItemId::ItemSeason, 0, LogAction::AdReward);
    // current() is read after ForceChangeSeason, so the log gets the season that follows the
    // change.
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::Season, static_cast<int>(m_Deps.seasons.current()),
                                         LogAction::AdReward);
}

void RewardModal::StartCooldown() {
    const LocalTime now = m_Deps.clock.Now();
    const LotteryMasterManager& master = m_Deps.lotteryMasters.adRewardMaster();
    // The drawn ids stay and their date moves. With a span of 3 hours and a cycle of 8, the date
    // becomes 5 hours ago, and the next draw is due in 3 hours.
    LotteryUserData& offers = *m_Deps.lottery.lotteryUserData();
    // A draw falls due a cycle after the last one, so dating that back puts the next a span from now.
    offers.UpdateAdReward(offers.adRewardBundleIds, now + (master.span() - master.cycle()));
    offers.UpdateAdRewardViewTime(0, now);
}

} // namespace Orlep
