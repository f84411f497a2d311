/*
 * Ties the game's item ids to the names that the server uses and gives the starting value of each
 * item and progress value. The item functions read one constant table, with the searches left to
 * ServerNames, so a name and its starting amount cannot drift apart. The progress values form a
 * separate map of texts in a second namespace, whose functions have the same names but take a
 * LogDataId.
 */
#include "game/Server/LogUtility.h"

#include "game/Server/ServerNames.h"

namespace Orlep::LogItemUtility {
namespace {

// One row of the item table: both ids of an item and the amount it starts with.
struct LinkData {
    LogItemId clientId;
    // Views a string literal, which lives as long as the program; GetServerId still copies it into
    // a string of its own.
    std::string_view serverId;
    int initialValue;
};

// Lookups go by the ids in a row and not by its position. An item needs its row here to be found
// in either direction and to appear in GetInitialValues.
constexpr LinkData Links[] = {
    {LogItemId::FreeCoin, "FC", 1000},
    {LogItemId::PaidCoin, "PC", 0},
    {LogItemId::ItemHammer, "ITEM_HAMMER", 3},
    {LogItemId::ItemBowandarrow, "ITEM_BOWANDARROW", 3},
    {LogItemId::ItemFireworks, "ITEM_FIREWORKS", 3},
    {LogItemId::ItemShuffle, "ITEM_SHUFFLE", 3},
    {LogItemId::ItemRocket, "ITEM_ROCKET", 3},
    {LogItemId::ItemBomb, "ITEM_BOMB", 3},
    {LogItemId::ItemRainbow, "ITEM_RAINBOW", 3},
    {LogItemId::ItemBarrier, "ITEM_BARRIER", 0},
    {LogItemId::ItemSeason, "ITEM_SEASON", 0},
    {LogItemId::EffectAdErase, "EFFECT_AD_ERASE", 0},
    {LogItemId::EffectAdSkip, "EFFECT_AD_SKIP", 0},
    {LogItemId::EffectLife2, "EFFECT_LIFE_2", 0},
    {LogItemId::EffectLife4, "EFFECT_LIFE_4", 0},
    {LogItemId::EffectSubscription, "EFFECT_SUBSCRIPTION", 0},
    {LogItemId::EffectBundle, "EFFECT_BUNDLE", 0},
    {LogItemId::EffectCat, "EFFECT_CAT", 0},
    {LogItemId::EffectDaruma, "EFFECT_DARUMA", 0},
    {LogItemId::SubscriptionLifeInfinity, "SUBSCRIPTION_LIFE_INFINITY", 0},
    {LogItemId::SubscriptionLifeUnrecover, "SUBSCRIPTION_LIFE_UNRECOVER", 0},
    {LogItemId::SubscriptionRocketInfinity, "SUBSCRIPTION_ROCKET_INFINITY", 0},
    {LogItemId::SubscriptionBombInfinity, "SUBSCRIPTION_BOMB_INFINITY", 0},
    {LogItemId::SubscriptionRainbowInfinity, "SUBSCRIPTION_RAINBOW_INFINITY", 0},
    {LogItemId::SubscriptionAdErase, "SUBSCRIPTION_AD_ERASE", 0},
    {LogItemId::SubscriptionAdSkip, "SUBSCRIPTION_AD_SKIP", 0},
    {LogItemId::SubscriptionMove3, "SUBSCRIPTION_MOVE_3", 0},
};

} // namespace

std::string GetServerId(LogItemId id) {
    return std::string(ServerNames::RowOfClientId(Links, id).serverId);
}

LogItemId GetClientId(std::string_view serverId) {
    return ServerNames::RowOfServerId(Links, serverId).clientId;
}

std::vector<std::string> GetAllServerId() {
    return ServerNames::AllServerIds(Links);
}

std::vector<LogItemId> GetAllClientId() {
    return ServerNames::AllClientIds(Links);
}

// True for just these two effects, though both have rows in the table and so are part of
// GetInitialValues like the other items.
bool IsNotDisplayItem(LogItemId id) {
    return id == LogItemId::EffectBundle || id == LogItemId::EffectSubscription;
}

int GetInitialValue(LogItemId id) {
    return ServerNames::RowOfClientId(Links, id).initialValue;
}

std::map<LogItemId, int> GetInitialValues() {
    std::map<LogItemId, int> values;
    // Items that start at 0 are entered too, so a caller finds FreeCoin with 1000 and also
    // PaidCoin with 0. Were an id listed twice, the later row would win.
    for (const LinkData& link : Links) values[link.clientId] = link.initialValue;
    return values;
}

} // namespace Orlep::LogItemUtility

namespace Orlep::LogUpdateDataUtility {

std::string GetInitialValue(LogDataId id) {
    // Builds the whole map for one value, so code that needs many should call GetInitialValues
    // once. An id without an entry makes at() throw std::out_of_range.
    return GetInitialValues().at(id);
}

// Values are text, as in the update records of the action log: numbers are written in decimal
// digits, so StageNum starts as "1", and FacilityIdList joins its three ids with commas as
// "6,8,17". A new LogDataId needs an entry here before GetInitialValue can be asked for it.
std::map<LogDataId, std::string> GetInitialValues() {
    return {
        {LogDataId::StoryPoint, "0"},
        {LogDataId::StageNum, "1"},
        {LogDataId::StreakNum, "0"},
        {LogDataId::CompletedTutorialIds, ""},
        {LogDataId::Stamina, "3"},
        {LogDataId::StaminRecoverStartTime, ""},
        {LogDataId::CurrentChapter, "0"},
        {LogDataId::ReadedEpiosode, "0"},
        {LogDataId::FacilityIdList, "6,8,17"},
        {LogDataId::CollectedCoin, "0"},
        {LogDataId::CollectedCoinTime, ""},
        {LogDataId::CustomerNum, "0"},
        {LogDataId::Season, "2"},
        {LogDataId::LogIdCounter, "0"},
        {LogDataId::ViewedEndingFlag, "0"},
        {LogDataId::PlayingChapterId, "0"},
        {LogDataId::PlayingStoryId, "0"},
        {LogDataId::BargainBundleId, "0"},
        {LogDataId::BargainLotteryTime, ""},
        {LogDataId::BargainBuyFlag, "0"},
        {LogDataId::RecommendBundleId, "0"},
        {LogDataId::RecommendLotteryTime, ""},
        {LogDataId::AdRewardBundleIds, ""},
        {LogDataId::AdRewardLotteryTime, ""},
        {LogDataId::BonusNum, "1"},
        {LogDataId::NewTaskFlag, "0"},
        {LogDataId::CurrentStagePlayCount, "0"},
        {LogDataId::ViewedCollectionComplete, "0"},
        {LogDataId::DailyAdStamina, "3"},
        {LogDataId::ConsecutiveWins, "0"},
        {LogDataId::RecentChallengeIds, ""},
    };
}

} // namespace Orlep::LogUpdateDataUtility
