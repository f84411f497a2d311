/*
 * Turns the page's events into actions: clicks come in through the presenter's streams, news
 * through the services' streams, and a handler here answers with a dialog, an animation or a
 * change to the player's data. What a customer pays and a facility that is enabled are first put
 * into m_PendingGrants, then animated, then settled. A save in between settles them early through
 * the same object, so the ticket must be taken before the first wait. Dialogs asked for by the
 * bars, and the back key, go through PassGate before anything is pushed.
 */
#include "game/Data/ITutorialManager.h"
#include "game/Data/IdList.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ITaskController.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Save/IStoryPlayer.h"
#include "game/Screens/CandyStore/Page/CandyStoreGame.h"
#include "game/Screens/CandyStore/Page/CandyStoreGamePresenter.h"
#include "game/Screens/CandyStore/Page/ProcessLogGate.h"
#include "game/Screens/CandyStore/Page/ReturnSequence.h"
#include "game/Screens/Common/IInterstitialChecker.h"
#include "game/Screens/Common/IRewardChecker.h"
#include "game/Server/ApiUtility.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

void CandyStoreGame::ListenToControls() {
    const CandyStoreGamePresenter& presenter = m_Deps.presenter;
    // A click on the gacha carries no value, so it is tagged with its dialog here and takes the
    // same path through RequestDialog as the other buttons.
    Listen(Merge(presenter.changeModalIndex(), presenter.onClickGacha().As(ModalIndex::Gacha)),
           [this](ModalIndex dialog) { return RequestDialog(dialog); });
    Listen(presenter.onClickInOut(), [this](bool isIn) { return OnClickInOut(isIn); });
    Listen(presenter.onClickLetter(), [this] { OnClickLetter(); });
    Listen(backKey().onBack(), [this] { return OnBack(); });

    // These are the numbers on view, which grow as each object lands in the header. The balance
    // itself grows in CreditPayment, so the two may differ while coins are in flight. The sum
    // saturates instead of overflowing.
    PlayerData& player = m_Deps.player.playerData();
    Listen(presenter.onAddCoin(), [&player](int add) { player.coinViewNum = AddSaturated(player.coinViewNum, add); });
    Listen(presenter.onAddSp(), [&player](int add) { player.spViewNum = AddSaturated(player.spViewNum, add); });
}

void CandyStoreGame::ListenToServices() {
    Listen(m_Deps.player.onGenerateCoin(), [this](const CustomerPaymentResultData& paid) { return OnPayment(paid); });
    Listen(m_Deps.tasks.onEnableFacility(), [this](FacilityId id) { return OnEnableFacility(id); });
    // Runs every grant still waiting for its animation, so that the save holds it. The handler
    // that is still animating then settles a ticket that is gone, which does nothing.
    Listen(m_Deps.save.onBeforeSave(), [this] { m_PendingGrants.SettleAll(); });
    Listen(m_Deps.collection.onChangeState(), [this](bool isNew) { UpdateCollectionNew(isNew); });

    Listen(m_Deps.storyPlayer.onCloseCurrentTaskLastEpInChapter(), [this] { UpdateTaskNew(true); });
    Listen(m_Deps.storyPlayer.onCloseLastEpInChapter(), [this] {
        UpdateTaskNew(true);
        m_Deps.tutorials.OpenLiberationStory();
    });

    CandyStoreGamePresenter& presenter = m_Deps.presenter;
    Listen(m_Deps.rewardChecker.onGrandmaChangeStatus(), [&presenter](bool enable) { presenter.SetCutin(enable); });
    Listen(m_Deps.rewardChecker.onBalloonChangeStatus(), [&presenter](bool enable) { presenter.SetBalloon(enable); });
    // The balloon's dialog has granted these coins already.
    Listen(m_Deps.rewardChecker.onBalloonPlayReward(), [&presenter](int amount) {
        return presenter.GenerateCoin({.addCoin = amount, .coinGeneratePosition = ScreenSize / 2});
    });
}

Task<bool> CandyStoreGame::PassGate() {
    // While the buttons are disabled the answer is no at once, and the gate is not asked.
    // Otherwise its answer may come only after a wait.
    return m_Deps.returnSequence.enableButtons() ? m_Deps.gate.WaitProcessLog() : FromResult(false);
}

Task<> CandyStoreGame::RequestDialog(ModalIndex dialog) {
    if (!m_Deps.returnSequence.enableButtons()) co_return;
    // Without a connection the shop's request becomes the offline notice, which is pushed without
    // asking the gate. Every other dialog has to pass it.
    if (dialog == ModalIndex::Shop && !ApiUtility::IsOnline(m_Deps.device))
        dialog = ModalIndex::Offline;
    else if (!co_await PassGate())
        co_return;
    // A stage starts on a file of its own, and the puzzle page would resume one that has ended.
    const bool isStart = dialog == ModalIndex::PuzzleStart || dialog == ModalIndex::BonusStart;
    // The order of the conditions matters: the deletion is tried only for a start, and only while
    // a file is kept. If it fails, nothing is pushed here and the next tap on a start tries again.
    if (isStart && m_IsEndedStageKept && !DeleteEndedStage()) co_return;
    PlayClick();
    modals().Push(dialog);
}

Task<> CandyStoreGame::OnClickInOut(bool isIn) {
    if (!m_Deps.returnSequence.enableButtons()) co_return;
    PlayClick();
    // The interstitial check waits until the switch has finished, cover included. If the side
    // asked for is already shown, the check follows at once.
    co_await m_Deps.presenter.ChangeInOut(isIn);
    m_Deps.interstitial.Check(1);
}

Task<> CandyStoreGame::OnBack() {
    if (!co_await PassGate()) co_return;
    // Read after the gate, because a mask or a dialog may have appeared during its wait. The page
    // also hears the back key while another page is current, hence isCurrent().
    const bool hasTutorialMask =
        std::ranges::any_of(m_Deps.slots.Get(SceneSlotIndex::TutorialArea)->children(), &Node::activeSelf);
    if (hasTutorialMask || modals().hasActive() || !isCurrent()) co_return;
    PlayClick();
    modals().Push(ModalIndex::BackTitle);
}

void CandyStoreGame::OnClickLetter() {
    PlayClick();
    if (m_Deps.collection.SelectOldestUnviewed() < 1) return Log("未読の手紙がありません");
    modals().Push(ModalIndex::CollectionDetail);
}

// The coins are the player's once the last of them sets off, or at a save that comes first: the customer has gone by
// then, and a save without the coins would lose them to a kill.
Task<> CandyStoreGame::OnPayment(CustomerPaymentResultData payment) {
    m_Deps.player.SetEnableAutoUpdate(false);
    // For a payment of 30 with a save halfway through the flight, the save runs this grant and
    // adds 30, and the Settle below finds no ticket and adds nothing. Without a save, the Settle
    // below adds the 30.
    const auto credit = m_PendingGrants.Add([this, coin = payment.addCoin] { CreditPayment(coin); });
    co_await m_Deps.presenter.GenerateCoin(payment);
    m_PendingGrants.Settle(credit);
    audio().PlaySE(SoundNameKeys::seTapCustomer);
}

void CandyStoreGame::CreditPayment(int coin) {
    // The coins are added before the log entry is written, because the entry reads freeCoin and is
    // to show the balance with this payment in it.
    m_Deps.player.AddFreeCoin(coin);
    m_Deps.actionLog.AppendCustomerCoin(coin, m_Deps.player.playerData().freeCoin, m_Deps.day.collectedCoin(),
                                        LogAction::Customer);
}

Task<> CandyStoreGame::OnEnableFacility(FacilityId id) {
    // The ticket is taken before the dialog closes and the view turns, so a save at any point of
    // the switch already includes the facility.
    const auto grant = m_PendingGrants.Add([this, id] { GrantFacility(id); });
    modals().Pop();
    // Turns the store to the side on which the facility stands, so that its animation is seen.
    // This takes no time if that side is shown already.
    co_await m_Deps.presenter.ChangeInOut(m_Deps.facilities.IsInFacility(id));
    // By the next line the facility has been added, either here or by an earlier save, so the
    // animation never runs for one that is not yet in the list.
    m_PendingGrants.Settle(grant);
    m_Deps.facilities.PlayAddAnimation(id);
    audio().PlaySE(SoundNameKeys::seAddFacility);
    m_Deps.ticker.PlayCommonText("STR_INFORMATION_001", 0);
}

void CandyStoreGame::GrantFacility(FacilityId id) {
    m_Deps.facilities.AddFacility(id);
    // The entry holds the whole list and not just the new id, so it has to be built after
    // AddFacility.
    m_Deps.actionLog.AppendUpdateData(LogDataId::FacilityIdList, JoinIds(m_Deps.facilities.facilityIdList()),
                                      LogAction::Shop);
    if (m_Deps.tasks.IsCurrentTaskLastEpisodeInChapter()) UpdateTaskNew(true);
}

} // namespace Orlep
