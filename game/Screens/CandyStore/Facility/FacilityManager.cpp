/*
 * Keeps the list of owned facilities and mirrors it in the store's views: it shows what is owned,
 * gathers the goods of the shown facilities into one sorted list and switches them on in
 * proportion to the stock. Until SetFacilityList has handed over the views, changes touch the id
 * list alone, and a later SetFacilityState brings the views in line with it.
 */
#include "game/Screens/CandyStore/Facility/FacilityManager.h"

#include "engine/Core/Format.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/SaveDataUtility.h"
#include "game/Screens/CandyStore/Facility/FacilityView.h"

namespace Orlep {
namespace {

constexpr float FullPercent = 100;
constexpr float LowStockPercent = 20;

FacilityView* FindView(const std::vector<FacilityView*>& views, FacilityId id) {
    const auto found = std::ranges::find(views, id, &FacilityView::id);
    return found == views.end() ? nullptr : *found;
}

} // namespace

FacilityManager::FacilityManager(Deps deps)
    : m_Deps(deps), m_FacilityIdList(SaveDataUtility::GetInitialFacilityIds()) {}

void FacilityManager::Load(std::vector<FacilityId> facilityIdList) {
    // An empty list is replaced by the initial facilities, whereas SetFacilityState takes one as
    // given.
    m_FacilityIdList = facilityIdList.empty() ? SaveDataUtility::GetInitialFacilityIds() : std::move(facilityIdList);
}

void FacilityManager::SetFacilityList(std::vector<FacilityView*> listIn, std::vector<FacilityView*> listOut) {
    m_FacilityListIn = std::move(listIn);
    m_FacilityListOut = std::move(listOut);
    m_HasViews = true;
    for (const FacilityView* view : m_FacilityListIn) {
        for (FacilityStockView* goods : view->stockList()) {
            const auto* row = m_Deps.stockOrders.Find(&StockOrderMasterData::stockId, goods->id());
            // Show sorts the goods by their order, so one without a row stops the setup with an
            // exception.
            if (!row) throw std::invalid_argument(Format("The stock {0} has no order", NameOf(goods->id())));
            goods->SetStockOrder(row->order);
        }
    }
}

void FacilityManager::AddFacility(FacilityId id) {
    // The shop also sells facilities during a stage resumed at start-up, before the store has ever been shown.
    if (!m_HasViews) return m_FacilityIdList.push_back(id);

    FacilityView* view = GetFacilityView(id);
    // Once there are views, an id without one is logged and does not become owned.
    if (!view) return;
    m_FacilityIdList.push_back(id);
    Show(*view);
    RefreshStandIn();
}

void FacilityManager::PlayAddAnimation(FacilityId id) {
    if (FacilityView* view = GetFacilityView(id)) view->PlayAddAnimation();
}

void FacilityManager::SetFacilityState(std::optional<std::vector<FacilityId>> facilityIdList) {
    if (facilityIdList) m_FacilityIdList = std::move(*facilityIdList);
    if (!m_HasViews) return;

    // Show only adds, so everything is hidden and the goods list emptied first; otherwise a second
    // call would list the same goods twice.
    for (FacilityView* view : m_FacilityListIn) view->SetActive(false);
    for (FacilityView* view : m_FacilityListOut) view->SetActive(false);
    m_StockList.clear();
    for (const FacilityId id : m_FacilityIdList) {
        if (FacilityView* view = GetFacilityView(id)) Show(*view);
    }
    RefreshStandIn();
}

void FacilityManager::SetStockState(int stock, int max) {
    const float percent = static_cast<float>(stock) * FullPercent / static_cast<float>(max);
    const auto count = static_cast<float>(m_StockList.size());
    // Goods are on while their share of the list lies below the percentage. With 4 goods and 30 of
    // 100 in stock the thresholds are 0, 25, 50 and 75, so the first two stay on. A stock of 0
    // hides them all.
    for (std::size_t i = 0; i < m_StockList.size(); ++i)
        m_StockList[i]->SetActive(static_cast<float>(i) * FullPercent / count < percent);
    AnnounceStock(stock, percent);
    m_BeforeStockParcent = percent;
}

bool FacilityManager::HasFacility(FacilityId id) const {
    return std::ranges::count(m_FacilityIdList, id) > 0;
}

bool FacilityManager::IsInFacility(FacilityId id) const {
    return FindView(m_FacilityListIn, id) != nullptr;
}

FacilityView* FacilityManager::GetFacilityView(FacilityId id) const {
    if (FacilityView* inside = FindView(m_FacilityListIn, id)) return inside;
    if (FacilityView* outside = FindView(m_FacilityListOut, id)) return outside;
    m_Deps.logger.Log(Format("{0}:存在しない設備が指定されました", NameOf(id)));
    return nullptr;
}

void FacilityManager::Show(FacilityView& view) {
    view.SetActive(true);
    m_StockList.insert(m_StockList.end(), view.stockList().begin(), view.stockList().end());
    // Goods that are sold out last come first, as SetStockState switches off from the end; the
    // stable sort keeps goods of equal order as they were added.
    std::ranges::stable_sort(m_StockList, {}, &FacilityStockView::stockOrder);
}

// The arcade cabinet stands under a tarpaulin until it is owned.
void FacilityManager::RefreshStandIn() const {
    if (FacilityView* standIn = GetFacilityView(FacilityId::NOff)) standIn->SetActive(!HasFacility(FacilityId::N));
}

// Announces a crossing, not a level: falling from 25 to 20 percent plays the low-stock text, going
// on to 15 plays nothing, and reaching 0 plays the other one. The earlier percentage starts at 0,
// so the first call is silent.
void FacilityManager::AnnounceStock(int stock, float percent) const {
    if (stock == 0 && m_BeforeStockParcent != 0)
        m_Deps.ticker.PlayCommonText("STR_INFORMATION_010", 0);
    else if (percent <= LowStockPercent && m_BeforeStockParcent > LowStockPercent)
        m_Deps.ticker.PlayCommonText("STR_INFORMATION_009", 0);
}

} // namespace Orlep
