/*
 * Stands between the page and the store's views. Clicks and landed coins from the views are
 * forwarded into subjects that live here, so a listener can subscribe before any view exists.
 * Updates go the other way, straight to the view that shows them. Open creates what is missing,
 * has it filled and then opens it; switches of side or season happen behind the game view's cover.
 */
#include "game/Screens/CandyStore/Page/CandyStoreGamePresenter.h"

#include "game/Data/CustomerData.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Screens/CandyStore/Bars/CandyStoreBottomUIView.h"
#include "game/Screens/CandyStore/Bars/CandyStoreHeaderUIView.h"
#include "game/Screens/CandyStore/Scenery/CandyStoreGameView.h"
#include "game/Screens/Common/TutorialMaskViewBase.h"

namespace Orlep {

Task<> CandyStoreGamePresenter::Open(Season season, const std::function<void()>& fill) {
    if (!m_GameView) CreateGameView();
    if (!m_BottomUIView) CreateBars();
    m_GameView->ChangeSeason(season);
    // Has to come after the creation, since an update without its view is dropped, and before the
    // opening, so that the views appear with their contents.
    fill();
    return WhenAll(m_GameView->Open(), m_HeaderUIView->Open(), m_BottomUIView->Open());
}

Task<> CandyStoreGamePresenter::Close() {
    // The bottom bar is the last view to be created, so if it exists the other two do as well, and
    // this one test covers all three.
    if (!m_BottomUIView) return {};
    return WhenAll(m_GameView->Close(), m_HeaderUIView->Close(), m_BottomUIView->Close());
}

bool CandyStoreGamePresenter::IsEnableHeaderUI() const {
    return m_HeaderUIView && m_HeaderUIView->node().activeSelf();
}

void CandyStoreGamePresenter::UpdateStamina(const StaminaViewData& data) {
    if (m_HeaderUIView) m_HeaderUIView->UpdateStamina(data);
}

void CandyStoreGamePresenter::UpdatePlayerData(const PlayerViewData& data) {
    if (m_HeaderUIView) m_HeaderUIView->UpdatePlayerData(data);
}

void CandyStoreGamePresenter::UpdateCollectionNew(bool isNew) {
    if (m_BottomUIView) m_BottomUIView->UpdateCollectionNew(isNew);
}

void CandyStoreGamePresenter::UpdateTaskNew(bool isNew) {
    if (m_BottomUIView) m_BottomUIView->UpdateTaskNew(isNew);
}

void CandyStoreGamePresenter::UpdateStage(const StageButtonViewData& stage) {
    if (m_BottomUIView) m_BottomUIView->Setup(stage);
}

void CandyStoreGamePresenter::UpdateBanner(const HeaderBannerViewData& data) {
    if (m_HeaderUIView) m_HeaderUIView->UpdateBanner(data);
}

void CandyStoreGamePresenter::UpdateStockTime(TimeSpan span) {
    if (m_BottomUIView) m_BottomUIView->UpdateStockTime(span);
}

void CandyStoreGamePresenter::SetCutin(bool enable) {
    if (m_HeaderUIView) m_HeaderUIView->SetCutin(enable);
}

void CandyStoreGamePresenter::SetBalloon(bool enable) {
    if (m_HeaderUIView) m_HeaderUIView->SetBalloon(enable);
}

void CandyStoreGamePresenter::ActiveLetter(bool active) {
    if (m_GameView) m_GameView->ActiveLetter(active);
}

Task<> CandyStoreGamePresenter::ChangeInOut(bool isIn) {
    // The new side is noted before the cover closes. With m_IsIn true, a first call for false gets
    // true back and goes on; a second call for false, even during the first one's animation, gets
    // false back and returns.
    if (std::exchange(m_IsIn, isIn) == isIn) co_return;
    co_await m_GameView->CloseCover();
    // The scenery and the header's button change together while the cover is closed, so the player
    // does not see one side with the other's button.
    m_GameView->ChangeInOut(isIn);
    m_HeaderUIView->ChangeInOutButton(isIn);
    co_await m_GameView->OpenCover();
}

Task<> CandyStoreGamePresenter::ForceChangeSeason(Season season) {
    // Nothing is lost without a view, since Open applies the season that it is given.
    if (!m_GameView) co_return;
    co_await m_GameView->CloseCover();
    m_GameView->ChangeSeason(season);
    co_await m_GameView->OpenCover();
}

Task<> CandyStoreGamePresenter::GenerateCoin(CustomerPaymentResultData payment) {
    co_await WaitForBars();
    co_await m_HeaderUIView->coinGenerator().Generate(payment.addCoin, payment.coinGeneratePosition);
}

Task<> CandyStoreGamePresenter::GenerateCoinByPuzzleReward(int amount) {
    co_await WaitForBars();
    // The coins start from the stage button, whose position is asked for only after the wait, when
    // the bottom bar is sure to exist.
    co_await m_HeaderUIView->coinGenerator().GenerateByPuzzleReward(amount, m_BottomUIView->GetStageButtonPos());
}

Task<> CandyStoreGamePresenter::GenerateSpByPuzzleReward(int amount) {
    co_await WaitForBars();
    co_await m_HeaderUIView->coinGenerator().GenerateSpByPuzzleReward(amount, m_BottomUIView->GetStageButtonPos());
}

Task<> CandyStoreGamePresenter::GenerateCoinByBalloonReward(int amount) {
    co_await WaitForBars();
    // Uses the same flight as a puzzle reward, only starting from where the balloon was tapped.
    co_await m_HeaderUIView->coinGenerator().GenerateByPuzzleReward(amount, m_HeaderUIView->balloonTapPos());
}

void CandyStoreGamePresenter::ViewTutorialStageTap() {
    ViewTutorialMask("TutorialMaskCandyStorePuzzleButton", ModalIndex::PuzzleStart);
}

void CandyStoreGamePresenter::ViewTutorialTask() {
    ViewTutorialMask("TutorialMaskCandyStoreTaskButton", ModalIndex::TaskList);
}

void CandyStoreGamePresenter::CreateGameView() {
    m_GameView = m_Deps.loader.Create<CandyStoreGameView>("CandyStoreGameView", SceneSlotIndex::Empty);
    // Each forward adds a listener, so this must run once per view; a second run on the same view
    // would publish every click twice. The test in Open sees to that.
    Forward(m_GameView->onClickGacha(), m_OnClickGacha);
    Forward(m_GameView->onClickLetter(), m_OnClickLetter);

    m_Deps.areas.SetupCustomerArea(m_GameView->customerAreaIn(), m_GameView->customerAreaOut());
    // The manager works on the lists of this view, so they are handed over as soon as it is
    // created, followed by the state of the facilities and of the stock.
    m_Deps.facilities.SetFacilityList(m_GameView->facilityListIn(), m_GameView->facilityListOut());
    m_Deps.facilities.SetFacilityState(std::nullopt);
    m_Deps.facilities.SetStockState(m_Deps.day.GetRemainingCoin(), m_Deps.day.dailyCoinLimit());
}

void CandyStoreGamePresenter::CreateBars() {
    m_HeaderUIView = m_Deps.loader.Create<CandyStoreHeaderUIView>("CandyStoreHeaderUIView", SceneSlotIndex::HeaderArea);
    // Both bars and the tutorial mask publish into this one subject, so the page treats their
    // requests alike.
    Forward(m_HeaderUIView->changeModalIndex(), m_ChangeModalIndex);
    Forward(m_HeaderUIView->onChangeInOut(), m_OnClickInOut);
    Forward(m_HeaderUIView->onClickBargain(), m_OnClickBargain);
    Forward(m_HeaderUIView->onClickRecommend(), m_OnClickRecommend);
    Forward(m_HeaderUIView->coinGenerator().onAddCoin(), m_OnAddCoin);
    Forward(m_HeaderUIView->coinGenerator().onAddSp(), m_OnAddSp);

    // Keep this view last: Open and Close take its presence as proof that the header exists too.
    m_BottomUIView = m_Deps.loader.Create<CandyStoreBottomUIView>("CandyStoreBottomUIView", SceneSlotIndex::HeaderArea);
    Forward(m_BottomUIView->changeModalIndex(), m_ChangeModalIndex);
}

Task<> CandyStoreGamePresenter::WaitForBars() const {
    // Waits for the bars to be created, not for their opening to finish. A reward that is asked
    // for before the first opening is thus delayed and not dropped.
    return WaitUntil([this] { return m_HeaderUIView && m_BottomUIView; });
}

void CandyStoreGamePresenter::ViewTutorialMask(std::string_view layout, ModalIndex dialog) {
    if (m_TutorialMask) return;
    m_TutorialMask = m_Deps.loader.Create<TutorialMaskViewBase>(layout, SceneSlotIndex::TutorialArea);
    // The listener belongs to the mask and not to the presenter, so it ends with the mask. The
    // dialog is published first, because disposing takes away the owner of the running listener.
    m_TutorialMask->Listen(m_TutorialMask->onClick(), [this, dialog] {
        m_ChangeModalIndex.Publish(dialog);
        m_TutorialMask->Dispose();
    });
}

} // namespace Orlep
