/*
 * Declares the dialog that draws rewards, plays a video for the picked one and pays it out. Its
 * services come in as references through Deps, and the state of its own is the video and the pick.
 */
#pragma once

#include "engine/Core/Time.h"
#include "game/Economy/BundleData.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Common/RewardedVideo.h"
#include "game/Screens/Shop/Rewards/RewardConfirm/RewardConfirmRepository.h"

namespace Orlep {

class IBundleDataRepository;
class IBundlePurchaseManager;
class ICandyStoreGameMenu;
class ILogDataManager;
class ILotteryDataManager;
class ILotteryMasterRepository;
class IPlayerDataController;
class IRewardChecker;
class IRewardPresenter;
class ISeasonManager;

/// The grandmother offers up to three drawn rewards. The one picked is granted when the dialog has closed.
class RewardModal final : public ModalBase {
public:
    // These are references, so the objects behind them must outlive the dialog.
    struct Deps {
        const RewardedVideoContext& videos;
        IRewardPresenter& presenter;
        IRewardChecker& rewardChecker;
        IRewardConfirmRepository& confirm;
        ILotteryDataManager& lottery;
        ILotteryMasterRepository& lotteryMasters;
        const IBundleDataRepository& bundles;
        IBundlePurchaseManager& purchases;
        IPlayerDataController& player;
        ISeasonManager& seasons;
        ICandyStoreGameMenu& store;
        ILogDataManager& actionLog;
        const IClock& clock;
    };
    explicit RewardModal(Deps deps);

    Task<> Begin() override;
    Task<> Close() override;

private:
    // Returns copies of the bundles in the order of the draw, and throws for an id that has no
    // bundle.
    std::vector<LogBundleData> DrawRewards() const;
    void GrantReward();
    void GrantBarrier();
    void ChangeSeason();
    void StartCooldown();

    // Must stay above m_Video, whose initializer reads m_Deps.videos; members are initialized in
    // the order of their declaration.
    Deps m_Deps;
    RewardedVideo m_Video{m_Deps.videos, ModalIndex::GrandmaReward};
    // The last pick, empty until the player selects a row.
    LogBundleData m_RewardData;
};

} // namespace Orlep
