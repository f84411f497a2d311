#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orlep {

/// On the wire an absent text or list differs from an empty one.
using WireText = std::optional<std::string>;
template <typename T>
using WireList = std::optional<std::vector<T>>;

/// How often a bundle with a limited stock was bought, and when last.
struct ShopStockRecordData {
    int bundleId = 0;
    int amount = 0;
    WireText updateAt;

    bool operator==(const ShopStockRecordData&) const = default;
};

/// The back end's copy of the player, which it builds from the action log. The members stand in wire order.
/// Times are server time text, id lists are numbers joined by commas, and the collection flags go by server id.
struct UserDataDelivery {
    int paidCoin = 0;
    int freeCoin = 0;
    int storyPoint = 0;
    int stageNum = 0;
    int streakNum = 0;
    WireText completedTutorialIds;
    WireText recentChallengeIds;
    int stamina = 0;
    WireText staminaRecoverStartTime;
    int staminaIsInfinity = 0;
    WireText staminaInfintyLimit;
    WireText staminaUnrecoverLimit;
    int itemActiveHammer = 0;
    int itemActiveArrow = 0;
    int itemActiveHanabi = 0;
    int itemActiveShuffle = 0;
    int itemSupportRocket = 0;
    int itemSupportBomb = 0;
    int itemSupportRainbow = 0;
    WireText itemRocketInfinitLimit;
    WireText itemBombInfinitLimit;
    WireText itemRaibowInfinitLimit;
    int currentChapter = 0;
    int readedEpisode = 0;
    int collectedCoin = 0;
    WireText facilityIdList;
    int customerNum = 0;
    int season = 0;
    int logIdCounter = 0;
    int effectLife2 = 0;
    int effectLife4 = 0;
    int effectAdErase = 0;
    int effectAdSkip = 0;
    int effectCat = 0;
    int effectDaruma = 0;
    WireList<bool> collectionGetFlags;
    WireList<bool> collectionViewFlags;
    WireList<ShopStockRecordData> shopStockRecords;
    bool viewedEndingFlag = false;
    int playingChapterId = 0;
    int playingStoryId = 0;
    int itemSeason = 0;
    int itemBarrier = 0;
    WireText effectAdEraseInfinitLimit;
    WireText effectAdSkipInfinitLimit;
    WireText itemMove3InfinitLimit;
    int bargainBundleId = 0;
    WireText bargainLotteryTime;
    bool bargainBuyFlag = false;
    int recommendBundleId = 0;
    WireText recommendLotteryTime;
    WireText adRewardBundleIds;
    WireText adRewardLotteryTime;
    WireText receivedAllPresentIds;
    WireText receivedUserPresentIds;
    int bonusNum = 0;
    int newTaskFlag = 0;
    int currentStagePlayCount = 0;
    bool viewedCollectionComplete = false;
    int dailyAdStamina = 0;
    int consecutiveWins = 0;

    bool operator==(const UserDataDelivery&) const = default;
};

} // namespace Orlep
