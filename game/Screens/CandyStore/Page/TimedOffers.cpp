/*
 * Decides which offer is due and shows it in the shop's return dialog. A tap on the banner goes
 * straight to the dialog, while the return from a stage first asks FindDueOffer. Both ways then
 * pass through PrepareShop, and a showing is recorded with the lottery only if the dialog was
 * really pushed.
 */
#include "game/Screens/CandyStore/Page/TimedOffers.h"

#include "engine/Services/IApplication.h"
#include "game/Economy/ILotteryDataManager.h"
#include "game/Screens/CandyStore/Bars/HeaderViews.h"
#include "game/Screens/CandyStore/Page/CandyStoreGamePresenter.h"
#include "game/Screens/Common/IMaskControllers.h"
#include "game/Screens/Common/IShopErrorRepository.h"
#include "game/Screens/Common/IShopIconLoader.h"
#include "game/Server/ApiUtility.h"

namespace Orlep {

TimedOffers::TimedOffers(Deps deps) : ScreenBase(deps.context), m_Deps(deps) {
    Listen(Merge(deps.presenter.onClickBargain().As(ReturnType::Bargain),
                 deps.presenter.onClickRecommend().As(ReturnType::Recommend)),
           [this](ReturnType type) { return ShowShopReturnModal(type, m_Deps.clock.Now()); });
}

// Both draws come first, so they take place even when the device is offline or the shop is not in
// its normal mode.
bool TimedOffers::CheckBargainAndRecommend() {
    const LocalTime now = m_Deps.clock.Now();
    m_Deps.lottery.LotteryBargain(now);
    m_Deps.lottery.LotteryRecommend(now);
    return ApiUtility::IsOnline(m_Deps.device) &&
           ApiUtility::GetShopMode(m_Deps.remoteConfig, m_Deps.application.version()) == ShopMode::Normal &&
           FindDueOffer(now).has_value();
}

Task<> TimedOffers::ViewBargainAndRecommend() {
    // Time may have passed since the check, with a tutorial or a review in between, so the offer
    // is looked up again. If none is due any more, nothing is shown.
    const LocalTime now = m_Deps.clock.Now();
    const std::optional<ReturnType> due = FindDueOffer(now);
    return due ? ShowShopReturnModal(*due, now) : Task<>();
}

void TimedOffers::RefreshBanner() {
    const LocalTime now = m_Deps.clock.Now();
    m_Deps.presenter.UpdateBanner({.enableBargain = m_Deps.lottery.IsBuyBargain(now),
                                   .enableRecommend = m_Deps.lottery.IsBuyRecommend(now),
                                   .bargainRemainSeconds = m_Deps.lottery.GetBargainRemainSeconds(now)});
}

// An offer must pass both the view and the buy test. When both offers do, the bargain wins, and
// the recommended one stays unstamped for another time. The banner asks for the buy test alone.
std::optional<TimedOffers::ReturnType> TimedOffers::FindDueOffer(LocalTime now) const {
    if (m_Deps.lottery.IsViewBargain(now) && m_Deps.lottery.IsBuyBargain(now)) return ReturnType::Bargain;
    if (m_Deps.lottery.IsViewRecommend(now) && m_Deps.lottery.IsBuyRecommend(now)) return ReturnType::Recommend;
    return std::nullopt;
}

Task<> TimedOffers::ShowShopReturnModal(ReturnType type, LocalTime currentTime) {
    if (!co_await PrepareShop()) co_return;

    // While another dialog is opening the push would be dropped, and over one that is open the offer would hide it, as
    // it would the message of an upload's verdict that leads to the title. The offer then stays due, unseen and
    // unstamped.
    if (!modals().isReserved() && !modals().hasActive()) {
        // The request is set before the push so that it is in place when the dialog opens. Its
        // active flag also ends the wait below, so the dialog's closing has to clear it.
        m_Deps.shopReturn.Set({type, true});
        modals().Push(ModalIndex::ShopReturn);
        if (type == ReturnType::Bargain)
            m_Deps.lottery.ViewBargain(currentTime);
        else
            m_Deps.lottery.ViewRecommend(currentTime);
        co_await WaitWhile([this] { return m_Deps.shopReturn.request().active; });
    }
    // Reached even if the dialog was held back, but not after a failed preparation, which has
    // already reset the banner.
    RefreshBanner();
}

Task<bool> TimedOffers::PrepareShop() {
    try {
        // The icons start loading before the mask is set up and are awaited after it. An exception
        // from any of the three steps ends in the shop error below.
        const Task<> icons = m_Deps.shopIcons.PreLoad();
        m_Deps.networkMask.Setup();
        co_await icons;
        co_return true;
    } catch (const std::exception& error) {
        Log(error.what());
    }
    m_Deps.shopError.SetMessage(UiText("STR_STORE_ERROR_TITLE"), UiText("STR_STORE_ERROR_DESC"));
    modals().Change(ModalIndex::ShopError);
    m_Deps.presenter.UpdateBanner({});
    co_return false;
}

} // namespace Orlep
