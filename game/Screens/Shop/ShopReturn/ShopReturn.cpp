/*
 * Draws one offer from the lottery, shows it and sells it through the shared checkout. The type in
 * the request decides which lottery is asked, which part of the shop layout is searched and
 * whether a sale is reported back as a bargain. Closing, a finished receipt and a failed opening
 * all end in Leave, which pops the dialog and clears the request's flag.
 */
#include "game/Screens/Shop/ShopReturn/ShopReturn.h"

#include "game/Economy/ILotteryDataManager.h"
#include "game/Economy/LogBundleUtility.h"
#include "game/Screens/Shop/ShopConfirm/IShopConfirm.h"
#include "game/Screens/Shop/ShopReturn/ShopReturnPresenter.h"

namespace Orlep {

ShopReturn::ShopReturn(Deps deps) : ModalBase(deps.context, ModalIndex::ShopReturn, deps.presenter), m_Deps(deps) {
    Listen(closeOrBack(m_Deps.presenter.onClose()), [this] {
        PlayCancel();
        Leave();
    });
    Listen(m_Deps.presenter.onBuy(), [this](const ShopItemBuyParameter& item) { Buy(item); });
    Listen(m_Deps.presenter.onDetail(), [this](const ShopItemBuyParameter& item) {
        PlayClick();
        // Empty stands in for this dialog's index, so closing the details does not pass the check
        // below and the offer stays open.
        m_Deps.checkout.ShowDetails(item, ModalIndex::Empty);
    });
    Listen(m_Deps.confirm.onClose(), [this](ScreenIndex from) {
        // The receipt that Buy opens carries this index and has already popped itself, so Leave
        // takes off the offer. After a refusal no receipt opens, and the offer stays.
        if (from == selfIndex()) Leave();
    });
}

// The store waits until `active` is cleared, so an offer that cannot be shown must still take its leave.
Task<> ShopReturn::Begin() {
    m_IsShown = false;
    try {
        const Task<> opening = m_Deps.presenter.Open(DrawOffer(), m_Deps.repository.request().type);
        m_IsShown = true;
        return opening;
    } catch (const std::exception& error) {
        Log(error.what());
        Leave();
        return NextFrame();
    }
}

Task<> ShopReturn::Close() {
    // After a failed opening there is no shown view to close, so the base's closing is skipped.
    return m_IsShown ? ModalBase::Close() : Task<>();
}

ShopViewItemData ShopReturn::DrawOffer() const {
    // One reading of the clock serves both the draw and the remaining seconds, so the two agree.
    const LocalTime now = m_Deps.clock.Now();
    const int id = isBargain() ? m_Deps.lottery.LotteryBargain(now) : m_Deps.lottery.LotteryRecommend(now);
    // An id of 0 means that nothing was drawn. This and the throws below end in Begin, which logs
    // them and leaves.
    if (id == 0) throw std::runtime_error("no lottery bundle");

    const std::string name = LogBundleUtility::GetStoreServerId(static_cast<LogStoreBundleId>(id));
    const ShopType shopType = isBargain() ? ShopType::Bargain : ShopType::Recommend;
    const auto& rows = std::ranges::find(m_Deps.layout.datas(), shopType, &ShopData::shopType)->itemDatas;
    const auto row = std::ranges::find(rows, name, &ShopItemData::bundleId);
    if (row == rows.end()) throw std::runtime_error("The shop has no row for the offer " + name);

    const auto offer =
        m_Deps.checkout.PaidRow(shopType, *row, isBargain() ? m_Deps.lottery.GetBargainRemainSeconds(now) : 0);
    if (!offer) throw std::runtime_error("There is no price for the offer " + name);
    return *offer;
}

void ShopReturn::Buy(const ShopItemBuyParameter& item) {
    PlayClick();
    const bool wasGranted = m_Deps.checkout.Buy(item);
    if (wasGranted && isBargain()) m_Deps.lottery.BuyBargain(m_Deps.clock.Now());
    m_Deps.checkout.ShowOutcome(item, wasGranted, selfIndex());
}

void ShopReturn::Leave() {
    modals().Pop();
    // The type is written back unchanged, since isBargain reads it from here.
    m_Deps.repository.Set({m_Deps.repository.request().type, false});
}

} // namespace Orlep
