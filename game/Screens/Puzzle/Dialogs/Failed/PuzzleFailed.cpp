/*
 * Runs the dialog of a lost stage, from the offer to either a continue or the loss. Show builds
 * the offer from the player's data with unpaid continues counted in, and both ways to continue
 * take their moves from that stored offer. They book what is owed with the stage fee, close the
 * dialog and publish the grant. Refusing walks through the pages that name a loss and ends in
 * Leave, with BreakStreak before it when the streak page is accepted.
 */
#include "game/Screens/Puzzle/Dialogs/Failed/PuzzleFailed.h"

#include "framework/UI/ModalMaskController.h"
#include "game/Data/IRemoteConfig.h"
#include "game/Data/PlayerData.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Economy/IBundlePurchaseManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Screens/Common/IInterstitialChecker.h"
#include "game/Screens/Common/IShopRepository.h"
#include "game/Screens/Common/IStageFee.h"
#include "game/Screens/Puzzle/Dialogs/Failed/ContinueOffer.h"
#include "game/Screens/Puzzle/Dialogs/Failed/PuzzleFailedPresenter.h"
#include "game/Server/ApiUtility.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

PuzzleFailed::PuzzleFailed(Deps deps)
    : StageModal(deps.videos.screen, ModalIndex::PuzzleFailed, deps.presenter), m_Deps(deps) {
    // Until the remote settings are ready, the count keeps its default of 5.
    m_RemoteReady = m_Deps.remote.WhenReady(
        [this] { m_InterstitialCount = m_Deps.remote.GetInt("AD_INTERSTITIAL_PUZZLEQUIT_COUNT"); });
    Listen(m_Deps.player.onUpdate(),
           [this](const PlayerViewData& shown) { m_Deps.presenter.UpdateCoinAmount(shown.coin); });
    // The flag is true while the board is shown, so the mask takes the opposite value.
    Listen(m_Deps.presenter.onChangeViewMode(),
           [this](bool showsBoard) { return m_Deps.mask.ForceChangeMask(!showsBoard); });
    ListenToOffers();
    ListenToRefusals();
}

void PuzzleFailed::ListenToOffers() {
    OnInput(m_Deps.presenter.onUseCoin(), [this] { ContinueForCoins(); });
    // Further taps within 100 ms are dropped, so a quick double tap does not push the shop twice.
    OnInput(ThrottleFirst(m_Deps.presenter.onShop(), loop(), 100ms), [this] { OpenShop(); });
    OnInput(m_Deps.presenter.onPlayAd(), [this] {
        PlayClick();
        m_Video.Start();
    });
    // The continue hangs on the reward being earned, not on the video's end. A failed video is
    // only logged and grants nothing.
    OnInput(m_Video.onEarned(), [this] { ContinueForVideo(); });
    Listen(m_Video.onEnd(), [this](RewardedVideo::Outcome outcome) {
        if (outcome == RewardedVideo::Outcome::Failed) Log("RewardAd Failed by PuzzleFailed.");
    });
}

void PuzzleFailed::ListenToRefusals() {
    OnInput(closeOrBack(m_Deps.presenter.onClose()), [this] { GoBack(); });
    OnInput(m_Deps.presenter.onGiveUpContinue(), [this] {
        PlayCancel();
        m_NoStaminaCost ? WarnOfStreakOrLeave() : m_Deps.presenter.ChangeToLostStaminaContent();
    });
    OnInput(m_Deps.presenter.onGiveUpLostStamina(), [this] {
        PlayCancel();
        WarnOfStreakOrLeave();
    });
    // The streak is broken only on this last step, so a player who goes back from the page still
    // has it.
    OnInput(m_Deps.presenter.onGiveUpLostStreak(), [this] {
        PlayCancel();
        BreakStreak();
        return Leave();
    });
}

Task<> PuzzleFailed::Show() {
    const int stageNum = m_Deps.play.stageNum();
    m_Offer = MakeContinueOffer(AfterUnpaidContinues(), m_Deps.finder.Stage(stageNum).level, m_Deps.parameter);
    m_Offer.isChallenge = IsChallengeStage(stageNum);
    m_Offer.hasCoin = m_Deps.player.CreateViewData().coin;
    m_Offer.isSkipAd = m_Video.hasAdSkip();
    m_NoStaminaCost = !m_Deps.exit.isHeartAtStake();
    return m_Deps.presenter.Open(m_Offer, m_Deps.streaks.dataList(), m_BySuspend, m_NoStaminaCost);
}

Task<> PuzzleFailed::Close() {
    // Cleared at each close, so that a later opening after a lost stage starts on the offers
    // again.
    m_BySuspend = false;
    return StageModal::Close();
}

PlayerData PuzzleFailed::AfterUnpaidContinues() const {
    PlayerData player = m_Deps.fee.WithStartPaid(m_Deps.player.playerData());
    for (const ItemCharge& unpaid : m_Deps.fee.UnpaidContinues()) {
        // An entry above zero is the coin count itself and replaces the earlier one, while an
        // entry of zero uses up the video offer. Entries 1, 0 and 2 leave a count of 2, no video
        // and three more plays of the stage.
        if (unpaid.continues > 0)
            player.continueCountByCoinForCurrentPuzzlePlay = unpaid.continues;
        else
            player.canViewContinueAd = false;
        player.playCountForCurrentStage = AddSaturated(player.playCountForCurrentStage, 1);
    }
    return player;
}

void PuzzleFailed::ContinueForCoins() {
    PlayClick();
    // A refused payment must leave the moves and the counters as they were. What the continue costs, its coins and
    // the counters, is paid once the board that holds its moves is written, and so are those of earlier continues
    // whose boards could not be written: the coins must cover them all.
    const int paid = m_Deps.fee.WithStartPaid(m_Deps.player.playerData()).continueCountByCoinForCurrentPuzzlePlay;
    // With one continue paid and a second still owed, paid is 1 and next is 3, so the check is
    // told of both the second and the third. A refusal returns before anything is owed.
    const int next = AfterUnpaidContinues().continueCountByCoinForCurrentPuzzlePlay + 1;
    if (m_Deps.purchases.CheckContinue(next, paid) != IBundlePurchaseManager::Result::OK) return;
    m_Deps.fee.OweContinue(next);
    Continue({.move = m_Offer.moveBaseCoin + m_Offer.moveAddCoin, .itemList = m_Offer.coinContinueItems});
}

void PuzzleFailed::ContinueForVideo() {
    // Zero stands for a continue that raises no coin count.
    m_Deps.fee.OweContinue(0);
    Continue({.move = m_Offer.moveBaseAd + m_Offer.moveAddAd, .itemList = {}});
}

// Closed first: a save that the continue makes may open its message at once, which would then be closed in its place.
void PuzzleFailed::Continue(const ContinueData& granted) {
    BeginLeaving();
    modals().Pop();
    m_OnContinue.Publish(granted);
}

void PuzzleFailed::OpenShop() {
    PlayClick();
    if (!ApiUtility::IsOnline(m_Deps.videos.device)) return modals().Push(ModalIndex::Offline);
    m_Deps.shop.Set({.defaultTab = ShopType::Coin});
    modals().Push(ModalIndex::Shop);
}

void PuzzleFailed::GoBack() {
    PlayCancel();
    // A player who quit from the options starts on the stamina page, or on the streak page when no
    // heart is at stake. Going back from that first page returns to the options; from others it
    // steps back within the dialog.
    const bool isFirstWarning = m_NoStaminaCost || m_Deps.presenter.isActiveLostStaminaContent();
    if (m_BySuspend && isFirstWarning)
        modals().Change(ModalIndex::GameOption);
    else
        m_Deps.presenter.ChangeToPrev(m_NoStaminaCost);
}

void PuzzleFailed::WarnOfStreakOrLeave() {
    if (m_Deps.exit.isStreakAtStake())
        m_Deps.presenter.ChangeToLostStreakContent();
    else
        Leave().Forget();
}

// A barrier is used up to make the streak fall by only one level.
void PuzzleFailed::BreakStreak() {
    PlayerData& player = m_Deps.player.playerData();
    // Reads the barrier and clears it in one step, so it serves for one loss only.
    if (std::exchange(player.enableBarrier, false)) {
        int topLevel = 0;
        for (const StreakMasterData& row : m_Deps.streaks) topLevel = std::max(topLevel, row.id);
        // The streak is capped at the table's highest id before it falls, so the loss is felt even
        // above the top: with a top of 3, a streak of 7 becomes 2. A streak of 0 stays 0.
        player.streakNum = std::max(std::min(player.streakNum, topLevel) - 1, 0);
        m_Deps.information.QueueCommonText("STR_INFORMATION_012", 0);
        m_Deps.actionLog.AppendInitItem(LogItemId::ItemBarrier, 0, LogAction::PuzzleFailed);
    } else {
        player.streakNum = 0;
    }
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::StreakNum, player.streakNum, LogAction::PuzzleFailed);
}

Task<> PuzzleFailed::Leave() {
    BeginLeaving();
    if (!m_NoStaminaCost) m_Deps.exit.AddStaminaLog();
    // The run of wins ends on every way through here, even when a barrier has saved most of the
    // streak.
    m_Deps.player.playerData().consecutiveWins = 0;
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::ConsecutiveWins, 0, LogAction::PuzzleFailed);

    co_await m_Deps.exit.ChangeToCandyStore();
    // The interstitial check waits until the candy store is the active menu, so it does not run
    // while the screens are still changing.
    co_await WaitUntil([this] { return menus().activeIndex() == MenuIndex::CandyStore; });
    m_Deps.interstitials.Check(m_InterstitialCount);
}

} // namespace Orlep
