#pragma once

// The vocabulary of the action log. The back end and old saves hold these numbers, so they never change.

namespace Orlep {

/// The kind of a record.
enum class LogType {
    InitItem = 1,
    GetItem = 2,
    ConsumeItem = 3,
    PurchaseItem = 4,
    PurchaseStoreItem = 5,
    UpdateData = 6,
    Collection = 7,
    Present = 8,
};

/// What caused a change.
enum class LogAction {
    Init = 1,
    Customer = 2,
    Shop = 3,
    PuzzleReward = 4,
    PuzzleConsume = 5,
    PuzzleClear = 6,
    PuzzleFailed = 7,
    ReadEpisode = 8,
    ReadTutorial = 9,
    TransferHome = 10,
    TransferFromHome = 11,
    AdReward = 12,
    Debug = 13,
    Present = 14,
};

/// Whatever a player can be given: counted items below 100, lasting effects from 100, timed periods from 200.
enum class LogItemId {
    FreeCoin = 1,
    PaidCoin = 2,
    ItemHammer = 3,
    ItemBowandarrow = 4,
    ItemFireworks = 5,
    ItemShuffle = 6,
    ItemRocket = 7,
    ItemBomb = 8,
    ItemRainbow = 9,
    ItemBarrier = 10,
    ItemSeason = 11,
    EffectAdErase = 100,
    EffectAdSkip = 101,
    EffectLife2 = 102,
    EffectLife4 = 103,
    EffectSubscription = 106,
    EffectBundle = 107,
    EffectCat = 108,
    EffectDaruma = 109,
    SubscriptionLifeInfinity = 200,
    SubscriptionLifeUnrecover = 201,
    SubscriptionRocketInfinity = 202,
    SubscriptionBombInfinity = 203,
    SubscriptionRainbowInfinity = 204,
    SubscriptionAdErase = 205,
    SubscriptionAdSkip = 206,
    SubscriptionMove3 = 207,
};

/// The progress values that an update record reports.
enum class LogDataId {
    StoryPoint = 1,
    StageNum = 2,
    StreakNum = 3,
    CompletedTutorialIds = 4,
    Stamina = 5,
    StaminRecoverStartTime = 6,
    CurrentChapter = 7,
    ReadedEpiosode = 8,
    FacilityIdList = 9,
    CollectedCoin = 10,
    CollectedCoinTime = 11,
    CustomerNum = 12,
    Season = 13,
    LogIdCounter = 14,
    ViewedEndingFlag = 18,
    PlayingChapterId = 19,
    PlayingStoryId = 20,
    BargainBundleId = 21,
    BargainLotteryTime = 22,
    BargainBuyFlag = 23,
    RecommendBundleId = 24,
    RecommendLotteryTime = 25,
    AdRewardBundleIds = 26,
    AdRewardLotteryTime = 27,
    BonusNum = 28,
    NewTaskFlag = 29,
    CurrentStagePlayCount = 30,
    ViewedCollectionComplete = 31,
    DailyAdStamina = 32,
    ConsecutiveWins = 33,
    RecentChallengeIds = 34,
};

/// Which flag of a collection entry changed: owned or viewed.
enum class LogCollectionType { Get = 1, View = 2 };

/// Whom a present is for: every player or this one.
enum class LogPresentType { All = 1, User = 2 };

} // namespace Orlep
