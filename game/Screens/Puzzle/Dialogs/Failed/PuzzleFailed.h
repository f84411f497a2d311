#pragma once

#include "game/Data/Parameter.h"
#include "game/Screens/Common/IPuzzleFailed.h"
#include "game/Screens/Common/IShopRepository.h"
#include "game/Screens/Common/RewardedVideo.h"
#include "game/Screens/Puzzle/Dialogs/Failed/PuzzleFailedViewData.h"
#include "game/Screens/Puzzle/Dialogs/StageExit.h"
#include "game/Screens/Puzzle/Dialogs/StageFinder.h"
#include "game/Screens/Puzzle/Dialogs/StageModal.h"

namespace Corvane {
class ModalMaskController;
}

namespace Orlep {

class IBundlePurchaseManager;
class IGameInformationController;
class IInterstitialChecker;
class IPuzzleFailedPresenter;
class IRemoteConfig;
class IStageFee;
struct PlayerData;

/// Offers more moves for coins or for a video. A player who refuses, or who quits from the options, is shown each thing
/// that giving up costs, one page at a time, and the loss is booked on leaving the last.
class PuzzleFailed final : public StageModal, public IPuzzleFailed {
public:
    struct Deps {
        const RewardedVideoContext& videos;
        IPuzzleFailedPresenter& presenter;
        const StageFinder& finder;
        StageExit& exit;
        const PuzzlePlayData& play;
        IPlayerDataController& player;
        const MasterTable<StreakMasterData>& streaks;
        IBundlePurchaseManager& purchases;
        IShopRepository& shop;
        IGameInformationController& information;
        ILogDataManager& actionLog;
        IInterstitialChecker& interstitials;
        const IRemoteConfig& remote;
        ModalMaskController& mask;
        IParameter& parameter;
        IStageFee& fee;
    };
    explicit PuzzleFailed(Deps deps);

    bool bySuspend() const override { return m_BySuspend; }
    void SetBySuspend(bool bySuspend) override { m_BySuspend = bySuspend; }
    Stream<ContinueData> onContinue() const override { return m_OnContinue; }

    Task<> Close() override;

private:
    static constexpr int DefaultInterstitialCount = 5;

    void ListenToOffers();
    void ListenToRefusals();
    Task<> Show() override;

    /// The player's data as it will be once the continues of this play that are not yet paid for have been.
    PlayerData AfterUnpaidContinues() const;
    void ContinueForCoins();
    void ContinueForVideo();
    void Continue(const ContinueData& granted);
    void OpenShop();

    void GoBack();
    void WarnOfStreakOrLeave();
    void BreakStreak();
    Task<> Leave();

    Deps m_Deps;
    RewardedVideo m_Video{m_Deps.videos, ModalIndex::PuzzleFailed};
    Subject<ContinueData> m_OnContinue;
    PuzzleFailedViewData m_Offer;
    bool m_BySuspend = false;
    /// Settled at the opening, so that the pages do not change when unlimited hearts begin or end meanwhile.
    bool m_NoStaminaCost = false;
    int m_InterstitialCount = DefaultInterstitialCount;
    Subscription m_RemoteReady;
};

} // namespace Orlep
