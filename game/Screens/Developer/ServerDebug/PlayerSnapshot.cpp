/*
 * Turns the player's present state into a fresh run of Init records in the action log. ReplaceLog
 * empties the log and then runs the Append helpers, which read the managers in m_Deps and write
 * what the player has now rather than what changed. Items and time limits are recorded under
 * LogItemId, progress and offers under LogDataId, and collections by their own call. Sending is
 * left to the caller, as ServerDebugModal does with ProcessLog.
 */
#include "game/Screens/Developer/ServerDebug/PlayerSnapshot.h"

#include "game/Data/DatetimeFormat.h"
#include "game/Data/IdList.h"
#include "game/Data/LotteryUserData.h"
#include "game/Data/ShopUserData.h"
#include "game/Server/ApiUtility.h"

namespace Orlep {

void PlayerSnapshot::ReplaceLog() {
    // This has to stay ahead of the appends; any later and it would drop part of the new snapshot.
    m_Deps.log.Clear();
    AppendItems();
    AppendTimeLimits();
    AppendProgress();
    AppendOffers();
    AppendCollection(LogCollectionType::Get, m_Deps.collection.collectionStateData().ownedIds);
    AppendCollection(LogCollectionType::View, m_Deps.collection.collectionStateData().viewedIds);
}

void PlayerSnapshot::AppendItems() {
    using enum LogItemId;
    const PlayerData& player = m_Deps.player.playerData();
    const ItemStockData items = m_Deps.items.itemStockData();
    const ShopUserData& shop = m_Deps.shop.shopUserData();
    Append(PaidCoin, player.paidCoin);
    Append(FreeCoin, player.freeCoin);
    Append(ItemBomb, items.supportBomb);
    Append(ItemRocket, items.supportRocket);
    Append(ItemRainbow, items.supportRainbow);
    Append(ItemHammer, items.activeHammer);
    Append(ItemBowandarrow, items.activeArrow);
    Append(ItemFireworks, items.activeHanabi);
    Append(ItemShuffle, items.activeShuffle);
    // A fixed 0: this record does not depend on the player.
    Append(ItemSeason, 0);
    // Flags are logged as amounts, 1 for on and 0 for off.
    Append(ItemBarrier, player.enableBarrier ? 1 : 0);
    Append(EffectLife2, shop.effectLife2);
    Append(EffectLife4, shop.effectLife4);
    Append(EffectAdErase, shop.effectAdErase);
    Append(EffectAdSkip, shop.effectAdSkip);
    Append(EffectCat, shop.effectCat);
    Append(EffectDaruma, shop.effectDaruma);
}

void PlayerSnapshot::AppendTimeLimits() {
    using enum LogItemId;
    // The clock is read once, when the lambda is made, so all seven limits are measured from the
    // same moment. An end that is past or equal to now gives 0, not a negative number: at
    // 12:00:00, an end of 11:59:00 gives 0.
    const auto secondsUntil = [now = m_Deps.clock.Now()](Engine::LocalTime end) {
        return end > now ? ApiUtility::SubDateTimeToSeconds(end, now) : 0;
    };
    const ItemStockData items = m_Deps.items.itemStockData();
    const ShopUserData& shop = m_Deps.shop.shopUserData();
    // Stamina keeps this end as text, unlike the limits beside it, so it is parsed first. The
    // earliest time, which the parse falls back to, comes out of secondsUntil as 0.
    const auto heartsLimit =
        DatetimeFormat::ParseOrEarliest(m_Deps.stamina.staminaData().infiniteEndTime, m_Deps.clock);
    // The amounts are seconds left, not end dates. They hold for the moment of the snapshot and do
    // not shrink while the record waits in the log.
    Append(SubscriptionBombInfinity, secondsUntil(items.infiniteBombLimit));
    Append(SubscriptionRocketInfinity, secondsUntil(items.infiniteRocketLimit));
    Append(SubscriptionRainbowInfinity, secondsUntil(items.infiniteRainbowLimit));
    Append(SubscriptionLifeInfinity, secondsUntil(heartsLimit));
    Append(SubscriptionAdErase, secondsUntil(shop.subscriptionAdEraseLimit));
    Append(SubscriptionAdSkip, secondsUntil(shop.subscriptionAdSkipLimit));
    Append(SubscriptionMove3, secondsUntil(shop.subscriptionMove3Limit));
}

void PlayerSnapshot::AppendProgress() {
    const PlayerData& player = m_Deps.player.playerData();
    const StaminaData& hearts = m_Deps.stamina.staminaData();
    const TaskProgressData tasks = m_Deps.tasks.taskProgressData();
    const StoryPlayingData story = m_Deps.story.storyPlayingData();
    Append(LogDataId::StoryPoint, player.storyPoint);
    Append(LogDataId::StageNum, player.stageNum);
    Append(LogDataId::StreakNum, player.streakNum);
    Append(LogDataId::BonusNum, player.bonusNum);
    Append(LogDataId::NewTaskFlag, player.isTaskNew ? 1 : 0);
    Append(LogDataId::CurrentStagePlayCount, player.playCountForCurrentStage);
    // A list of ids travels as one text, so it takes the string overload of Append, while the
    // plain numbers around it take the int one.
    Append(LogDataId::CompletedTutorialIds, JoinIds(m_Deps.tutorials.completedTutorialTypes()));
    Append(LogDataId::Stamina, hearts.stamina);
    // Points in time go as server-format text here and in AppendOffers, unlike the spans in
    // AppendTimeLimits.
    Append(LogDataId::StaminRecoverStartTime, ApiUtility::ToServerDateTimeStr(m_Deps.clock, hearts.recoverStartTime));
    Append(LogDataId::CurrentChapter, tasks.currentChapter);
    Append(LogDataId::ReadedEpiosode, tasks.readedEpisode);
    Append(LogDataId::ViewedEndingFlag, tasks.isViewedEnding ? 1 : 0);
    Append(LogDataId::FacilityIdList, JoinIds(m_Deps.facilities.facilityIdList()));
    Append(LogDataId::CollectedCoin, m_Deps.daily.collectedCoin());
    Append(LogDataId::CustomerNum, m_Deps.customers.GetCustomerNum());
    // The number behind the enum value is what gets logged, so renumbering the seasons would
    // change the meaning of the record.
    Append(LogDataId::Season, static_cast<int>(m_Deps.seasons.current()));
    Append(LogDataId::PlayingChapterId, story.chapterId);
    Append(LogDataId::PlayingStoryId, story.storyId);
}

void PlayerSnapshot::AppendOffers() {
    const Engine::IClock& clock = m_Deps.clock;
    const auto serverText = [&clock](Engine::LocalTime time) { return ApiUtility::ToServerDateTimeStr(clock, time); };
    // The result is dereferenced at once, so the lottery data has to exist by the time a snapshot
    // is taken.
    const LotteryUserData& offers = *m_Deps.lottery.lotteryUserData();
    Append(LogDataId::BargainBundleId, offers.bargainBundleId);
    Append(LogDataId::BargainLotteryTime, serverText(offers.bargainLotteryTime(clock)));
    Append(LogDataId::BargainBuyFlag, offers.bargainBuyFlag ? 1 : 0);
    Append(LogDataId::RecommendBundleId, offers.recommendBundleId);
    Append(LogDataId::RecommendLotteryTime, serverText(offers.recommendLotteryTime(clock)));
    Append(LogDataId::AdRewardBundleIds, JoinIds(offers.adRewardBundleIds));
    Append(LogDataId::AdRewardLotteryTime, serverText(offers.adRewardLotteryTime(clock)));
}

// The sets hold the game's own ids, but the log takes the serverId, which is looked up in the
// master rows. An id without a row is skipped and the rest go on: ids {3, 7} with a row for 3
// alone give one record, of amount 1. Being a set, the ids come in rising order and without
// duplicates.
void PlayerSnapshot::AppendCollection(LogCollectionType type, const std::set<int>& ids) {
    const auto& rows = m_Deps.collection.masterDatas();
    for (const int id : ids) {
        const auto row = std::ranges::find(rows, id, &CollectionMasterData::id);
        if (row != rows.end()) m_Deps.log.AppendCollection(type, row->serverId, 1, LogAction::Init);
    }
}

} // namespace Orlep
