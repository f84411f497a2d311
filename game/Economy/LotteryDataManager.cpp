/*
 * Draws the player's bargain, recommended and ad reward offers, and decides when each may be shown
 * or bought. A request draws once the master's cycle has passed since the last draw; before that
 * it returns the stored offer. A draw goes from the kind's master into `m_Data`, and then into the
 * action log. The checks for showing and buying read the same `m_Data`, so once a cycle is over
 * they refuse until a new draw is stored.
 */
#include "game/Economy/LotteryDataManager.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "game/Data/GameDay.h"
#include "game/Data/ITutorialManager.h"
#include "game/Data/IdList.h"
#include "game/Data/LotteryUserData.h"
#include "game/Economy/BundleStock.h"
#include "game/Economy/IBundleDataRepository.h"
#include "game/Economy/LogBundleUtility.h"
#include "game/Economy/LotteryMasterManager.h"
#include "game/Server/ApiUtility.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/ILotteryMasterRepository.h"

namespace Orlep {

using Engine::LocalTime;

namespace {

// Ad rewards are offered as a full set of this size or not at all.
constexpr size_t s_AdRewardLotteryNum = 3;

/// The grandmother offers nothing that the player has not been taught yet.
constexpr std::pair<LogBundleId, TutorialType> TaughtRewards[] = {
    {LogBundleId::BundleRewardBomb, TutorialType::SupportItem},
    {LogBundleId::BundleRewardRainbow, TutorialType::SupportItem},
    {LogBundleId::BundleRewardRocket, TutorialType::SupportItem},
    {LogBundleId::BundleRewardBarrier, TutorialType::Streak},
};

} // namespace

LotteryDataManager::LotteryDataManager(Deps deps) : m_Deps(deps), m_Data(std::make_shared<LotteryUserData>()) {}

// Null gives fresh data, so `m_Data` is never null and no other method checks it. The object is
// shared, so later draws and purchases write into the caller's copy too.
void LotteryDataManager::Load(std::shared_ptr<LotteryUserData> data) {
    m_Data = data ? std::move(data) : std::make_shared<LotteryUserData>();
}

int LotteryDataManager::LotteryBargain(LocalTime now) {
    if (!m_Deps.masters.enable()) return 0;
    if (!IsLotteryBargain(now)) return m_Data->bargainBundleId;

    LotteryMasterManager& master = m_Deps.masters.bargainMaster();
    const int id = DrawStoreBundle(master, now);
    if (id == 0) return 0;
    m_Data->UpdateBargain(id, now);
    // As if last shown a full span ago, so that the new offer may be shown at once.
    m_Data->UpdateBargainViewTime(now - master.span());
    LogDraw(LogDataId::BargainBundleId, std::to_string(id), LogDataId::BargainLotteryTime, now);
    // A new bargain starts unbought in the log as well; `BuyBargain` later sends 1 under the same
    // key.
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::BargainBuyFlag, 0, LogAction::TransferHome);
    return id;
}

int LotteryDataManager::LotteryRecommend(LocalTime now) {
    if (!m_Deps.masters.enable()) return 0;
    if (!IsLotteryRecommend(now)) return m_Data->recommendBundleId;

    LotteryMasterManager& master = m_Deps.masters.recommendMaster();
    const int id = DrawStoreBundle(master, now);
    if (id == 0) return 0;
    m_Data->UpdateRecommend(id, now);
    // Backdated by one span, as for the bargain, so that `IsViewRecommend` does not hold the new
    // offer back.
    m_Data->UpdateRecommendViewTime(now - master.span());
    LogDraw(LogDataId::RecommendBundleId, std::to_string(id), LogDataId::RecommendLotteryTime, now);
    return id;
}

std::vector<int> LotteryDataManager::LotteryAdReward(LocalTime now) {
    if (!m_Deps.masters.enable()) return {};
    if (!IsLotteryAdReward(now)) return m_Data->adRewardBundleIds;

    std::vector<int> ids = DrawAdRewards(now);
    // The list can be too long as well as too short: with no eligible row the master returns all
    // its default rows, however many there are.
    if (ids.size() != s_AdRewardLotteryNum) return {};
    m_Data->UpdateAdReward(ids, now);
    LogDraw(LogDataId::AdRewardBundleIds, JoinIds(ids), LogDataId::AdRewardLotteryTime, now);
    return ids;
}

int LotteryDataManager::DrawStoreBundle(LotteryMasterManager& master, LocalTime now) {
    try {
        const std::vector<std::string> names = master.Lottery(1, now, false);
        // When nothing is eligible the master returns its default rows in table order, so the
        // first default becomes the offer. 0 stands for no offer.
        return names.empty() ? 0 : static_cast<int>(LogBundleUtility::GetStoreClientId(names.front()));
    } catch (const std::invalid_argument& error) {
        LogBadRow(master, error);
        return 0;
    }
}

// The names are converted inside the `try`, so a drawn name without a client id ends in the same
// warning and empty result as a bad row met during the draw.
std::vector<int> LotteryDataManager::DrawAdRewards(LocalTime now) {
    LotteryMasterManager& master = m_Deps.masters.adRewardMaster();
    try {
        std::vector<int> ids;
        for (const std::string& name :
             master.Lottery(s_AdRewardLotteryNum, now, false, GetExcludeAdRewardBundleIds())) {
            ids.push_back(static_cast<int>(LogBundleUtility::GetClientId(name)));
        }
        return ids;
    } catch (const std::invalid_argument& error) {
        LogBadRow(master, error);
        return {};
    }
}

// With `SupportItem` completed and `Streak` not, the list holds just the barrier's name. The
// master drops these names from its default rows too, so a top-up cannot bring them back.
std::vector<std::string> LotteryDataManager::GetExcludeAdRewardBundleIds() const {
    std::vector<std::string> names;
    for (const auto& [bundle, tutorial] : TaughtRewards) {
        if (!m_Deps.tutorials.IsCompleted(tutorial)) names.push_back(LogBundleUtility::GetServerId(bundle));
    }
    return names;
}

void LotteryDataManager::LogBadRow(const LotteryMasterManager& master, const std::exception& error) {
    m_Deps.log.Warning(Engine::Format("Nothing is drawn from {0}: {1}", master.key(), error.what()));
}

void LotteryDataManager::LogDraw(LogDataId idKey, std::string ids, LogDataId timeKey, LocalTime now) {
    m_Deps.actionLog.AppendUpdateData(idKey, std::move(ids), LogAction::TransferHome);
    m_Deps.actionLog.AppendUpdateData(timeKey, ApiUtility::ToServerDateTimeStr(m_Deps.clock, now),
                                      LogAction::TransferHome);
}

// A draw at 12:00:00 with a cycle of 3600 holds through 12:59:59, and 13:00:00 is due for the
// next. This is also false while the masters are disabled, so false alone does not mean that a
// stored offer is in force.
bool LotteryDataManager::IsLotteryBargain(LocalTime now) const {
    return m_Deps.masters.enable() &&
           now >= m_Data->bargainLotteryTime(m_Deps.clock) + m_Deps.masters.bargainMaster().cycle();
}

bool LotteryDataManager::IsLotteryRecommend(LocalTime now) const {
    return m_Deps.masters.enable() &&
           now >= m_Data->recommendLotteryTime(m_Deps.clock) + m_Deps.masters.recommendMaster().cycle();
}

bool LotteryDataManager::IsLotteryAdReward(LocalTime now) const {
    return m_Deps.masters.enable() &&
           now >= m_Data->adRewardLotteryTime(m_Deps.clock) + m_Deps.masters.adRewardMaster().cycle();
}

// `enable()` is asked again here because `IsLotteryBargain` is false when the masters are
// disabled, which would otherwise pass for an offer in force.
bool LotteryDataManager::HasBargain(LocalTime now) const {
    return m_Deps.masters.enable() && !IsLotteryBargain(now) && !m_Data->bargainBuyFlag &&
           IsStoreBundleInStock(m_Data->bargainBundleId);
}

bool LotteryDataManager::HasAdReward(LocalTime now) const {
    return m_Deps.masters.enable() && !IsLotteryAdReward(now) && !m_Data->adRewardBundleIds.empty();
}

// An id that the repository does not find counts as out of stock.
bool LotteryDataManager::IsStoreBundleInStock(int id) const {
    const LogStoreBundleData* bundle = m_Deps.bundles.Find(static_cast<LogStoreBundleId>(id));
    return bundle && IsInStock(m_Deps.shop, *bundle);
}

// The time runs from the draw and not from the first showing. A draw at 12:00:00 with
// `salesSeconds` 1800 ends at 12:30:00, and `IsBuyBargain` still accepts that last second.
LocalTime LotteryDataManager::BargainEnd() const {
    return m_Data->bargainLotteryTime(m_Deps.clock) + m_Deps.masters.bargainMaster().salesSeconds();
}

bool LotteryDataManager::IsViewBargain(LocalTime now) const {
    return HasBargain(now) && now >= m_Data->bargainViewTime(m_Deps.clock) + m_Deps.masters.bargainMaster().span();
}

// The recommended offer has no buy flag and no sales time: it stays available while its cycle runs
// and its bundle is in stock.
bool LotteryDataManager::IsViewRecommend(LocalTime now) const {
    return IsBuyRecommend(now) &&
           now >= m_Data->recommendViewTime(m_Deps.clock) + m_Deps.masters.recommendMaster().span();
}

bool LotteryDataManager::IsViewAdReward(LocalTime now) const {
    if (!HasAdReward(now)) return false;
    // While the window opened by the last showing lasts, the offer stays visible until it is
    // bought, and neither the count nor the span matters.
    if (now <= m_Data->adRewardViewFlagValidTime(m_Deps.clock)) return !m_Data->adRewardBuyFlag;

    const LocalTime lastShown = m_Data->adRewardViewTime(m_Deps.clock);
    // A daily reset since the last showing lifts both limits below. Otherwise, with `viewMax` 3, a
    // span of 3600 and a second showing at 10:00:00, the third may come from 11:00:00 on, and
    // after it there is none until the reset.
    if (GameDay::IsResetDaily(lastShown, now)) return true;
    const LotteryMasterManager& master = m_Deps.masters.adRewardMaster();
    return m_Data->adRewardViewCount < master.viewMax() && now >= lastShown + master.span();
}

bool LotteryDataManager::IsBuyBargain(LocalTime now) const {
    return HasBargain(now) && now <= BargainEnd();
}

bool LotteryDataManager::IsBuyRecommend(LocalTime now) const {
    return m_Deps.masters.enable() && !IsLotteryRecommend(now) && IsStoreBundleInStock(m_Data->recommendBundleId);
}

bool LotteryDataManager::IsBuyAdReward(LocalTime now) const {
    return HasAdReward(now) && !m_Data->adRewardBuyFlag &&
           now <= m_Data->adRewardLotteryTime(m_Deps.clock) + m_Deps.masters.adRewardMaster().salesSeconds();
}

// From here on `HasBargain` is false, so this bargain is neither shown nor sold again. The time is
// not used.
void LotteryDataManager::BuyBargain(LocalTime) {
    m_Data->UpdateBargainBuyFlag(true);
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::BargainBuyFlag, 1, LogAction::Shop);
}

void LotteryDataManager::BuyAdReward(LocalTime) {
    m_Data->UpdateAdRewardBuyFlag(true);
}

// Restarts the span that `IsViewBargain` waits for.
void LotteryDataManager::ViewBargain(LocalTime now) {
    m_Data->UpdateBargainViewTime(now);
}

void LotteryDataManager::ViewRecommend(LocalTime now) {
    m_Data->UpdateRecommendViewTime(now);
}

void LotteryDataManager::ViewAdReward(LocalTime now) {
    // Calls within an open window change nothing, so showing the same offer again neither uses up
    // the count nor extends the window.
    if (now <= m_Data->adRewardViewFlagValidTime(m_Deps.clock)) return;

    // Must be worked out before the next line, which overwrites the last showing's time. On the
    // first showing after a reset the count restarts at 1.
    const bool isFirstToday = GameDay::IsResetDaily(m_Data->adRewardViewTime(m_Deps.clock), now);
    m_Data->UpdateAdRewardViewTime(isFirstToday ? 1 : m_Data->adRewardViewCount + 1, now);
    m_Data->UpdateAdRewardViewFlagValidTime(now + m_Deps.masters.adRewardMaster().salesSeconds());
    // Each new window can be bought from once, so the flag of the window before it is cleared.
    m_Data->UpdateAdRewardBuyFlag(false);
}

// 0 covers every reason that `IsBuyBargain` refuses: sold, out of stock, past its end, due for a
// new draw, or masters disabled.
int LotteryDataManager::GetBargainRemainSeconds(LocalTime now) const {
    return IsBuyBargain(now) ? ApiUtility::SubDateTimeToSeconds(BargainEnd(), now) : 0;
}

} // namespace Orlep
