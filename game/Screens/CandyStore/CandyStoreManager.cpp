/*
 * Admits customers while the day's stock and the room allow it, and books what they pay. Tick()
 * admits them one at a time, while loading and returning from the background share one catch-up
 * routine for the time away. Both wait for the customer areas and check for a new day before they
 * read the stock. A payment sends the customer out, counts towards the day and may add to the
 * collection.
 */
#include "game/Screens/CandyStore/CandyStoreManager.h"

#include "game/Data/LogItemName.h"
#include "game/Data/ModalIndex.h"
#include "game/Data/ShopUserData.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/ICustomerManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ISeasonManager.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Player/ITaskController.h"
#include "game/Save/ICustomerSpanManager.h"
#include "game/Save/ILoadChecker.h"
#include "game/Screens/CandyStore/Customer/CustomerAreaProvider.h"

namespace Orlep {
namespace {

/// After so long an absence, those who were waiting have given up and others have come.
constexpr std::chrono::minutes s_RE_LOTTERY_TIME{30};
/// A save dated earlier has no real time.
constexpr int FirstYear = 2025;
constexpr int FramesAfterLoad = 2;

} // namespace

CandyStoreManager::CandyStoreManager(Deps deps) : Owner(deps.loop), m_Deps(deps) {
    Listen(deps.customers.onPayment(), [this](const CustomerPaymentResultData& payment) { OnPayment(payment); });
    Listen(deps.customers.onLoad(), [this](LocalTime saveTime) { return Load(saveTime); });
    Listen(deps.background.isBackground().changes(), [this](bool isBackground) { OnBackground(isBackground); });
}

// The first chapter adds nothing. With a base of 10, a bonus of 5 and an increment of 2, chapter 3
// gives 10 + 5 + 2 * 2 = 19.
int CandyStoreManager::limitCustomer() const {
    return m_Deps.parameter.viewCustomerLimit + m_LimitCustomerAdd +
           m_Deps.parameter.incrementViewCustomerLimit * (m_Deps.tasks.currentChapter() - 1);
}

void CandyStoreManager::EffectShopItem(LogItemId id) {
    if (id != LogItemId::EffectCat) ThrowUnexpectedItem(id);
    // Assigned rather than added, so a repeated effect does not stack.
    m_LimitCustomerAdd = m_Deps.parameter.effectManekinekoCustomer;
}

void CandyStoreManager::Tick() {
    if (!m_Deps.loadChecker.IsLoadEnd() || !m_Deps.areas.isInitialized()) return;
    m_Deps.day.CheckChangeDay();
    // The span is updated before the room is checked, so the timer is also advanced while nobody
    // can be admitted.
    if (!m_Deps.customerSpan.UpdateSpanTime() || !CanAdmit()) return;
    m_Deps.customers.Add(m_Deps.season.current(), m_Deps.day.GetSpawnableCoin());
    m_Deps.customerSpan.AddCustomerCount();
}

// Both can change with each customer, so this is asked again before every admission.
bool CandyStoreManager::CanAdmit() const {
    return m_Deps.day.GetSpawnableCoin() > 0 && m_Deps.customers.GetCustomerNum() < limitCustomer();
}

void CandyStoreManager::OnPayment(const CustomerPaymentResultData& payment) {
    m_Deps.audio.PlaySE(SoundNameKeys::seCoin);
    m_Deps.player.GenerateCoin(payment);
    m_Deps.customers.Leave(payment.customerGuid);
    m_Deps.day.AddCollectedCoin(payment.addCoin);
    if (!m_Deps.collection.IsOwned(payment.collectionId)) Meet(payment.collectionId);
}

// The new entry is added before completeness is checked, so the one that fills the collection
// counts. The dialog is not pushed once its completion has been viewed.
void CandyStoreManager::Meet(int collectionId) {
    m_Deps.collection.AddOwnedId(collectionId);
    m_Deps.ticker.PlayCommonText("STR_INFORMATION_003", 0);
    if (!m_Deps.collection.isViewedComplete() && m_Deps.collection.IsCompleted())
        m_Deps.modals.Push(ModalIndex::CollectionComplete);
}

Task<> CandyStoreManager::Load(LocalTime saveTime) {
    co_await DelayFrames(FramesAfterLoad);
    // The lucky cat comes first, since it also makes room for those who came while the game was away.
    m_LimitCustomerAdd = m_Deps.shop.shopUserData().effectCat > 0 ? m_Deps.parameter.effectManekinekoCustomer : 0;
    if (saveTime.calendar().year >= FirstYear) co_await UpdateBackground(saveTime);
}

// Going away stores the time, so the update that follows finds almost no absence and admits
// nobody; coming back measures from that stored time.
void CandyStoreManager::OnBackground(bool isBackground) {
    if (isBackground) m_BackgroundMoveTime = m_Deps.clock.Now();
    UpdateBackground(m_BackgroundMoveTime).Forget();
}

// The time is read after the wait for the areas, so the wait counts as absence too.
Task<> CandyStoreManager::UpdateBackground(LocalTime beforeTime) {
    co_await WaitUntil([this] { return m_Deps.areas.isInitialized(); });
    m_Deps.day.CheckChangeDay();

    // Whole minutes only: 29 minutes and 59 seconds are still 29, too short for a new lottery.
    const auto away = std::chrono::duration_cast<std::chrono::minutes>(m_Deps.clock.Now() - beforeTime);
    if (away >= s_RE_LOTTERY_TIME)
        m_Deps.customers.ReLotteryCustomer(m_Deps.season.current(), m_Deps.day.GetSpawnableCoin());

    const int span = m_Deps.parameter.backgroundCustomerSpan;
    // 47 minutes with a span of 10 make 4 customers due, or fewer if stock or room runs out first.
    // A span of zero or less brings none, and neither does a clock that was set back.
    for (auto due = span > 0 ? away.count() / span : 0; due > 0 && CanAdmit(); --due)
        m_Deps.customers.AddBackground(m_Deps.season.current(), m_Deps.day.GetSpawnableCoin());
}

} // namespace Orlep
