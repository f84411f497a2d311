/*
 * Turns the server's copy of a player into the save record that the game works with. Each Adopt
 * function converts one part: times go from the server's text to client time, id lists from
 * comma-separated text to vectors, and collection flags to sets of ids.
 * CreateSaveDataFromServerData joins the parts and, once the record stands, updates the received
 * presents in the shared ServerData.
 */
#include "game/Data/ConstantParams.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Data/IdList.h"
#include "game/Player/SaveDataUtility.h"
#include "game/Server/ApiUtility.h"

#include <utility>

namespace Orlep::SaveDataUtility {

namespace {

using ApiUtility::ToClientDateTime;
using Engine::IClock;

// For fields that the record keeps as text: the time is converted first and then written in the
// client's own format.
std::string ToClientText(const IClock& clock, const WireText& serverText) {
    return DatetimeFormat::ToClientText(ToClientDateTime(clock, serverText));
}

template <typename Id = int>
std::vector<Id> ToIdListFromCsv(const WireText& text) {
    // A missing text is read like an empty one.
    return ParseIdListOf<Id>(text.value_or(""));
}

// The flags are indexed by a row's serverId, while the result holds the row's own id. With the
// flags true, false, true, a row with serverId 2 and id 40 adds 40, and a row with serverId 3 lies
// past the end and adds nothing.
std::set<int> FlaggedIds(const WireList<bool>& flags, const MasterTable<CollectionMasterData>& masters) {
    std::set<int> ids;
    if (!flags) return ids;
    for (const CollectionMasterData& row : masters) {
        // A negative serverId turns into a huge index here, so the one comparison below rejects it
        // too.
        const auto index = static_cast<std::size_t>(row.serverId);
        if (index < flags->size() && (*flags)[index]) ids.insert(row.id);
    }
    return ids;
}

// The barrier and the new-task mark arrive as numbers, and anything above 0 counts as true.
PlayerData AdoptPlayer(const UserDataDelivery& copy) {
    PlayerData player{
        .paidCoin = copy.paidCoin,
        .freeCoin = copy.freeCoin,
        .storyPoint = copy.storyPoint,
        .stageNum = copy.stageNum,
        .bonusNum = copy.bonusNum,
        .streakNum = copy.streakNum,
        .consecutiveWins = copy.consecutiveWins,
        .enableBarrier = copy.itemBarrier > 0,
        .isTaskNew = copy.newTaskFlag > 0,
        .playCountForCurrentStage = copy.currentStagePlayCount,
    };
    // The shown numbers are not part of the delivery. They are set from the totals here, so that
    // the headers start level with them.
    player.UpdateView();
    return player;
}

// These three times are stored as text, unlike the item and subscription limits, which stay
// LocalTime.
StaminaData AdoptStamina(const UserDataDelivery& copy, const IClock& clock) {
    return {
        .stamina = copy.stamina,
        .recoverStartTime = ToClientText(clock, copy.staminaRecoverStartTime),
        .infiniteEndTime = ToClientText(clock, copy.staminaInfintyLimit),
        .unrecoverEndTime = ToClientText(clock, copy.staminaUnrecoverLimit),
    };
}

ItemStockData AdoptItems(const UserDataDelivery& copy, const IClock& clock) {
    return {
        .activeHammer = copy.itemActiveHammer,
        .activeArrow = copy.itemActiveArrow,
        .activeHanabi = copy.itemActiveHanabi,
        .activeShuffle = copy.itemActiveShuffle,
        .supportRocket = copy.itemSupportRocket,
        .supportBomb = copy.itemSupportBomb,
        .supportRainbow = copy.itemSupportRainbow,
        .infiniteRocketLimit = ToClientDateTime(clock, copy.itemRocketInfinitLimit),
        .infiniteBombLimit = ToClientDateTime(clock, copy.itemBombInfinitLimit),
        .infiniteRainbowLimit = ToClientDateTime(clock, copy.itemRaibowInfinitLimit),
    };
}

ShopUserData AdoptShop(const UserDataDelivery& copy, const IClock& clock) {
    ShopUserData shop{
        .effectLife2 = copy.effectLife2,
        .effectLife4 = copy.effectLife4,
        .effectAdErase = copy.effectAdErase,
        .effectAdSkip = copy.effectAdSkip,
        .effectCat = copy.effectCat,
        .effectDaruma = copy.effectDaruma,
        .subscriptionAdEraseLimit = ToClientDateTime(clock, copy.effectAdEraseInfinitLimit),
        .subscriptionAdSkipLimit = ToClientDateTime(clock, copy.effectAdSkipInfinitLimit),
        .subscriptionMove3Limit = ToClientDateTime(clock, copy.itemMove3InfinitLimit),
    };
    // Without records the stock list stays empty, while the effects and subscription limits
    // already taken over are kept.
    if (!copy.shopStockRecords) return shop;
    for (const ShopStockRecordData& record : *copy.shopStockRecords)
        shop.shopStockDatas.push_back({record.bundleId, record.amount, ToClientText(clock, record.updateAt)});
    return shop;
}

LotteryUserData AdoptOffers(const UserDataDelivery& copy, const IClock& clock) {
    LotteryUserData offers;
    // Each offer is set together with the time of its draw, so the two always come from the same
    // delivery.
    offers.UpdateBargain(copy.bargainBundleId, ToClientDateTime(clock, copy.bargainLotteryTime));
    offers.UpdateRecommend(copy.recommendBundleId, ToClientDateTime(clock, copy.recommendLotteryTime));
    offers.UpdateAdReward(ToIdListFromCsv(copy.adRewardBundleIds), ToClientDateTime(clock, copy.adRewardLotteryTime));
    return offers;
}

} // namespace

// The pointer must not be null, since its lists are written at the end. The masters are needed to
// translate the collection flags into ids.
SaveData CreateSaveDataFromServerData(const UserDataDelivery& userData, std::shared_ptr<ServerData> serverData,
                                      const MasterTable<CollectionMasterData>& collectionMasters, const IClock& clock) {
    // Two values do not come from the delivery: dailyAdStock is the constant full count, and
    // saveTime is the clock's present time. The customer count passes through GetCustomerList,
    // which limits it.
    SaveData record{
        .playerData = AdoptPlayer(userData),
        .staminaData = AdoptStamina(userData, clock),
        .itemStockData = AdoptItems(userData, clock),
        .taskProgressData = {userData.currentChapter, userData.readedEpisode, userData.viewedEndingFlag},
        .facilityIdList = ToIdListFromCsv<FacilityId>(userData.facilityIdList),
        .storyPlayingData = {.storyId = userData.playingStoryId, .chapterId = userData.playingChapterId},
        .collectedCoin = userData.collectedCoin,
        .dailyAdStamina = userData.dailyAdStamina,
        .dailyAdStock = ConstantParams::s_AD_STOCK_COUNT,
        .customerDataList = GetCustomerList(userData.customerNum),
        .season = static_cast<Season>(userData.season),
        .collectionStateData = {.ownedIds = FlaggedIds(userData.collectionGetFlags, collectionMasters),
                                .viewedIds = FlaggedIds(userData.collectionViewFlags, collectionMasters)},
        .isViewedCollectionComplete = userData.viewedCollectionComplete,
        .completedTutorialTypeList = ToIdListFromCsv<TutorialType>(userData.completedTutorialIds),
        .recentChallengeStageIds = ToIdListFromCsv(userData.recentChallengeIds),
        .saveTime = DatetimeFormat::ToClientText(clock.Now()),
        .serverData = std::move(serverData),
        .logData = LogData::After(userData.logIdCounter),
        .shopUserData = AdoptShop(userData, clock),
        .lotteryUserData = AdoptOffers(userData, clock),
    };

    // The identity is the live one, so it changes last, when nothing can fail any more.
    std::vector<int> allPresents = ToIdListFromCsv(userData.receivedAllPresentIds);
    // Reached through the record, because the parameter was moved from above. The right side is
    // evaluated before the assignment, and the other list is already parsed, so an exception from
    // either parse leaves both lists as they were.
    record.serverData->userPresentReceivedIds = ToIdListFromCsv(userData.receivedUserPresentIds);
    record.serverData->allPresentReceivedIds = std::move(allPresents);
    return record;
}

} // namespace Orlep::SaveDataUtility
