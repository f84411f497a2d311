/*
 * Ties the ids of the action log to the members of the player's copy that they stand for. Each
 * overload gives a pointer to member inside a small struct, and the struct's type tells whether
 * the value is a number, a flag, a time or a list. No copy is touched here: the caller applies the
 * pointer to whichever copy it works on, to read or to write.
 */
#include "backend/CopyMembers.h"

namespace Orlep::Backend {

using Copy = UserDataDelivery;

std::optional<ItemMember> MemberOf(LogItemId id) {
    using enum LogItemId;
    // Without a default, a compiler that warns of unhandled enumerators can point out an id added
    // to the enum but not here.
    switch (id) {
    case FreeCoin: return NumberMember{&Copy::freeCoin};
    case PaidCoin: return NumberMember{&Copy::paidCoin};
    case ItemHammer: return NumberMember{&Copy::itemActiveHammer};
    case ItemBowandarrow: return NumberMember{&Copy::itemActiveArrow};
    case ItemFireworks: return NumberMember{&Copy::itemActiveHanabi};
    case ItemShuffle: return NumberMember{&Copy::itemActiveShuffle};
    case ItemRocket: return NumberMember{&Copy::itemSupportRocket};
    case ItemBomb: return NumberMember{&Copy::itemSupportBomb};
    case ItemRainbow: return NumberMember{&Copy::itemSupportRainbow};
    case ItemBarrier: return NumberMember{&Copy::itemBarrier};
    case ItemSeason: return NumberMember{&Copy::itemSeason};
    case EffectAdErase: return NumberMember{&Copy::effectAdErase};
    case EffectAdSkip: return NumberMember{&Copy::effectAdSkip};
    case EffectLife2: return NumberMember{&Copy::effectLife2};
    case EffectLife4: return NumberMember{&Copy::effectLife4};
    // Known ids with no value in the copy: the optional is filled, so a caller must look at the
    // variant too before it takes a member for granted.
    case EffectSubscription:
    case EffectBundle: return NoMember{};
    case EffectCat: return NumberMember{&Copy::effectCat};
    case EffectDaruma: return NumberMember{&Copy::effectDaruma};
    // From here on the value is the end of a period, kept as text, not a count. ItemRocket gives
    // the number in itemSupportRocket, while SubscriptionRocketInfinity gives the time in
    // itemRocketInfinitLimit.
    case SubscriptionLifeInfinity: return TimeMember{&Copy::staminaInfintyLimit};
    case SubscriptionLifeUnrecover: return TimeMember{&Copy::staminaUnrecoverLimit};
    case SubscriptionRocketInfinity: return TimeMember{&Copy::itemRocketInfinitLimit};
    case SubscriptionBombInfinity: return TimeMember{&Copy::itemBombInfinitLimit};
    case SubscriptionRainbowInfinity: return TimeMember{&Copy::itemRaibowInfinitLimit};
    case SubscriptionAdErase: return TimeMember{&Copy::effectAdEraseInfinitLimit};
    case SubscriptionAdSkip: return TimeMember{&Copy::effectAdSkipInfinitLimit};
    case SubscriptionMove3: return TimeMember{&Copy::itemMove3InfinitLimit};
    }
    // Reached by a value that no case names, such as a number cast to the enum.
    return std::nullopt;
}

std::optional<DataMember> MemberOf(LogDataId id) {
    using enum LogDataId;
    switch (id) {
    case StoryPoint: return NumberMember{&Copy::storyPoint};
    case StageNum: return NumberMember{&Copy::stageNum};
    case StreakNum: return NumberMember{&Copy::streakNum};
    // Lists and times are both WireText members, so the struct alone tells them apart: the wrong
    // one would still compile, and the text would be taken for the other form.
    case CompletedTutorialIds: return ListMember{&Copy::completedTutorialIds};
    case Stamina: return NumberMember{&Copy::stamina};
    case StaminRecoverStartTime: return TimeMember{&Copy::staminaRecoverStartTime};
    case CurrentChapter: return NumberMember{&Copy::currentChapter};
    case ReadedEpiosode: return NumberMember{&Copy::readedEpisode};
    case FacilityIdList: return ListMember{&Copy::facilityIdList};
    case CollectedCoin: return NumberMember{&Copy::collectedCoin};
    // The optional is filled but the pointer is null, so it must be tested before it is applied to
    // a copy.
    case CollectedCoinTime: return TimeMember{nullptr};
    case CustomerNum: return NumberMember{&Copy::customerNum};
    case Season: return NumberMember{&Copy::season};
    case LogIdCounter: return NumberMember{&Copy::logIdCounter};
    // FlagMember takes a bool or an int member, whichever the copy declares, so whoever uses it
    // must handle both.
    case ViewedEndingFlag: return FlagMember{&Copy::viewedEndingFlag};
    case PlayingChapterId: return NumberMember{&Copy::playingChapterId};
    case PlayingStoryId: return NumberMember{&Copy::playingStoryId};
    case BargainBundleId: return NumberMember{&Copy::bargainBundleId};
    case BargainLotteryTime: return TimeMember{&Copy::bargainLotteryTime};
    case BargainBuyFlag: return FlagMember{&Copy::bargainBuyFlag};
    case RecommendBundleId: return NumberMember{&Copy::recommendBundleId};
    case RecommendLotteryTime: return TimeMember{&Copy::recommendLotteryTime};
    case AdRewardBundleIds: return ListMember{&Copy::adRewardBundleIds};
    case AdRewardLotteryTime: return TimeMember{&Copy::adRewardLotteryTime};
    case BonusNum: return NumberMember{&Copy::bonusNum};
    case NewTaskFlag: return FlagMember{&Copy::newTaskFlag};
    case CurrentStagePlayCount: return NumberMember{&Copy::currentStagePlayCount};
    case ViewedCollectionComplete: return FlagMember{&Copy::viewedCollectionComplete};
    case DailyAdStamina: return NumberMember{&Copy::dailyAdStamina};
    case ConsecutiveWins: return NumberMember{&Copy::consecutiveWins};
    case RecentChallengeIds: return ListMember{&Copy::recentChallengeIds};
    }
    // Means an unknown id, unlike CollectedCoinTime, which is known and yields a TimeMember.
    return std::nullopt;
}

} // namespace Orlep::Backend
