/*
 * Converts the save record to JSON text and back. Each Fields table pairs the keys of one record
 * with its members, and the table of SaveData ties the others together as nested records.
 * WriteSaveData adds a version number to the result; ReadSaveData checks that number and the
 * required records before it fills any member. The keys are the file format: a member can be
 * renamed freely, but a changed key no longer matches the saves already on players' devices.
 */
#include "game/Save/SaveDataJson.h"

#include "engine/Core/Format.h"
#include "game/Data/RecordJson.h"

#include <array>

namespace Orlep {

namespace {

// Stands outside the table of SaveData, because the version belongs to the file and not to the
// player's state.
constexpr const char* VersionKey = "m_Version";
// Only these must be present as objects. A save without another key, such as "m_LogData", is still
// accepted.
constexpr std::array RequiredRecords{"m_PlayerData", "m_StaminaData", "m_ItemStockData", "m_TaskProgressData",
                                     "m_ServerData"};

} // namespace

// A type of its own, so that SaveDataAccessor can tell a newer save, which it leaves in place,
// from a damaged one, which it sets aside.
NewerSaveError::NewerSaveError() : std::runtime_error("The save was written by a newer version of the game") {}

// These specializations must stay above the two functions at the end: C++ requires each to be
// declared before the first use that would instantiate the general template.
template <>
constexpr std::tuple Fields<PlayerData> = {
    Field{"m_PaidCoin", &PlayerData::paidCoin},
    Field{"m_FreeCoin", &PlayerData::freeCoin},
    Field{"m_StoryPoint", &PlayerData::storyPoint},
    Field{"m_StageNum", &PlayerData::stageNum},
    Field{"m_BonusNum", &PlayerData::bonusNum},
    Field{"m_StreakNum", &PlayerData::streakNum},
    Field{"m_ConsecutiveWins", &PlayerData::consecutiveWins},
    Field{"m_EnableBarrier", &PlayerData::enableBarrier},
    Field{"m_IsTaskNew", &PlayerData::isTaskNew},
    Field{"m_CanViewContinueAd", &PlayerData::canViewContinueAd},
    Field{"m_PlayCountForCurrentStage", &PlayerData::playCountForCurrentStage},
    Field{"m_ContinueCountByCoinForCurrentPuzzlePlay", &PlayerData::continueCountByCoinForCurrentPuzzlePlay},
    Field{"m_PaidStageStarts", &PlayerData::paidStageStarts},
    Field{"m_EndedStageStarts", &PlayerData::endedStageStarts},
};

// "m_IsInfinite" is still read and written although its member is named as unused. Dropping the
// line would change the shape of the file.
template <>
constexpr std::tuple Fields<StaminaData> = {
    Field{"m_Stamina", &StaminaData::stamina},
    Field{"m_RecoverStartTime", &StaminaData::recoverStartTime},
    Field{"m_IsInfinite", &StaminaData::unusedInfiniteFlag},
    Field{"m_InfiniteEndTime", &StaminaData::infiniteEndTime},
    Field{"m_UnrecoverEndTime", &StaminaData::unrecoverEndTime},
    Field{"m_InfiniteStartTime", &StaminaData::infiniteStartTime},
};

// The three limits are the only fields here that name a time format. It decides the text in the
// file, so changing it would affect how existing saves are read.
template <>
constexpr std::tuple Fields<ItemStockData> = {
    Field{"m_ActiveHammer", &ItemStockData::activeHammer},
    Field{"m_ActiveArrow", &ItemStockData::activeArrow},
    Field{"m_ActiveHanabi", &ItemStockData::activeHanabi},
    Field{"m_ActiveShuffle", &ItemStockData::activeShuffle},
    Field{"m_SupportRocket", &ItemStockData::supportRocket},
    Field{"m_SupportBomb", &ItemStockData::supportBomb},
    Field{"m_SupportRainbow", &ItemStockData::supportRainbow},
    Field{"m_StrInfiniteRocketLimit", &ItemStockData::infiniteRocketLimit, TimeText::RoundTrip},
    Field{"m_StrInfiniteBombLimit", &ItemStockData::infiniteBombLimit, TimeText::RoundTrip},
    Field{"m_StrInfiniteRainbowLimit", &ItemStockData::infiniteRainbowLimit, TimeText::RoundTrip},
};

// The spelling "m_ReadedEpisode" is part of the format, and existing saves hold the player's
// progress under it.
template <>
constexpr std::tuple Fields<TaskProgressData> = {
    Field{"m_CurrentChapter", &TaskProgressData::currentChapter},
    Field{"m_ReadedEpisode", &TaskProgressData::readedEpisode},
    Field{"m_IsViewedEnding", &TaskProgressData::isViewedEnding},
};

template <>
constexpr std::tuple Fields<StoryPlayingData> = {
    Field{"m_ChapterId", &StoryPlayingData::chapterId},
    Field{"m_StoryId", &StoryPlayingData::storyId},
};

// "m_Season" is also a key of the whole save. The two do not clash, because each customer is an
// object of its own inside "m_CustomerList".
template <>
constexpr std::tuple Fields<CustomerSaveData> = {
    Field{"m_Guid", &CustomerSaveData::guid},     Field{"m_Id", &CustomerSaveData::id},
    Field{"m_State", &CustomerSaveData::state},   Field{"m_IsIn", &CustomerSaveData::isIn},
    Field{"m_Season", &CustomerSaveData::season},
};

template <>
constexpr std::tuple Fields<CustomerSpanData> = {
    Field{"m_SpanMin", &CustomerSpanData::spanMin},
    Field{"m_SpanMax", &CustomerSpanData::spanMax},
    Field{"m_SpanTime", &CustomerSpanData::spanTime},
    Field{"m_CustomerCount", &CustomerSpanData::customerCount},
};

template <>
constexpr std::tuple Fields<CollectionStateData> = {
    Field{"m_OwnedIdList", &CollectionStateData::ownedIds},
    Field{"m_ViewedIdList", &CollectionStateData::viewedIds},
};

// Holds three pairs of player and device ids: the current one, one for a migration and one for a
// deletion. Saving the migration pair with its state lets an unsettled import outlast a restart.
// Some members end in "Text" where their keys do not, so compare the two columns before adding or
// moving a line.
template <>
constexpr std::tuple Fields<ServerData> = {
    Field{"m_PlayerId", &ServerData::playerId},
    Field{"m_DeviceId", &ServerData::deviceId},
    Field{"m_MigrationState", &ServerData::migrationState},
    Field{"m_MigrationPlayerId", &ServerData::migrationPlayerId},
    Field{"m_MigrationDeviceId", &ServerData::migrationDeviceId},
    Field{"m_ProcessLogTime", &ServerData::processLogTimeText},
    Field{"m_TermConfirmLanguage", &ServerData::termConfirmLanguage},
    Field{"m_AllPresentReceivedIds", &ServerData::allPresentReceivedIds},
    Field{"m_UserPresentReceivedIds", &ServerData::userPresentReceivedIds},
    Field{"m_DeleteAccountState", &ServerData::deleteAccountState},
    Field{"m_DeletingPlayerId", &ServerData::deletingPlayerId},
    Field{"m_DeletingDeviceId", &ServerData::deletingDeviceId},
};

// Sits in the same file as the server record, so one write replaces the ids and the log together
// and neither can get ahead of the other on disk.
template <>
constexpr std::tuple Fields<LogData> = {
    Field{"m_SerializedLogList", &LogData::serializedLogList},
    Field{"m_LogIdCounter", &LogData::logIdCounter},
    Field{"m_SerializedRefusedLogList", &LogData::serializedRefusedLogList},
};

template <>
constexpr std::tuple Fields<ShopStockData> = {
    Field{"m_BundleId", &ShopStockData::bundleId},
    Field{"m_Amount", &ShopStockData::amount},
    Field{"m_DateTimeText", &ShopStockData::dateTimeText},
};

// The stock list holds ShopStockData records, which use the table above, so a change there also
// changes what is written here.
template <>
constexpr std::tuple Fields<ShopUserData> = {
    Field{"m_ShopStockDatas", &ShopUserData::shopStockDatas},
    Field{"m_EffectLife2", &ShopUserData::effectLife2},
    Field{"m_EffectLife4", &ShopUserData::effectLife4},
    Field{"m_EffectAdErase", &ShopUserData::effectAdErase},
    Field{"m_EffectAdSkip", &ShopUserData::effectAdSkip},
    Field{"m_EffectCat", &ShopUserData::effectCat},
    Field{"m_EffectDaruma", &ShopUserData::effectDaruma},
    Field{"m_SubscriptionAdEraseLimit", &ShopUserData::subscriptionAdEraseLimit},
    Field{"m_SubscriptionAdSkipLimit", &ShopUserData::subscriptionAdSkipLimit},
    Field{"m_SubscriptionMove3Limit", &ShopUserData::subscriptionMove3Limit},
};

// The bargain, the recommendation and the ad rewards each have their own keys. Only the ad rewards
// keep a list of bundles, a view count and a valid time for the view flag; the other two keep a
// single bundle id.
template <>
constexpr std::tuple Fields<LotteryUserData> = {
    Field{"m_BargainBundleId", &LotteryUserData::bargainBundleId},
    Field{"m_BargainLotteryTime", &LotteryUserData::bargainLotteryTimeText},
    Field{"m_BargainBuyFlag", &LotteryUserData::bargainBuyFlag},
    Field{"m_BargainViewTime", &LotteryUserData::bargainViewTimeText},
    Field{"m_RecommendBundleId", &LotteryUserData::recommendBundleId},
    Field{"m_RecommendLotteryTime", &LotteryUserData::recommendLotteryTimeText},
    Field{"m_RecommendViewTime", &LotteryUserData::recommendViewTimeText},
    Field{"m_AdRewardBundleIds", &LotteryUserData::adRewardBundleIds},
    Field{"m_AdRewardLotteryTime", &LotteryUserData::adRewardLotteryTimeText},
    Field{"m_AdRewardBuyFlag", &LotteryUserData::adRewardBuyFlag},
    Field{"m_AdRewardViewTime", &LotteryUserData::adRewardViewTimeText},
    Field{"m_AdRewardViewCount", &LotteryUserData::adRewardViewCount},
    Field{"m_AdRewardViewFlagValidTime", &LotteryUserData::adRewardViewFlagValidTimeText},
};

// The root of the format: a member added to SaveData reaches the file only once it has a line
// here, and a new nested record needs a table of its own too.
template <>
constexpr std::tuple Fields<SaveData> = {
    Field{"m_PlayerData", &SaveData::playerData},
    Field{"m_StaminaData", &SaveData::staminaData},
    Field{"m_ItemStockData", &SaveData::itemStockData},
    Field{"m_TaskProgressData", &SaveData::taskProgressData},
    Field{"m_FacilityIdList", &SaveData::facilityIdList},
    Field{"m_StoryPlayingData", &SaveData::storyPlayingData},
    Field{"m_CollectedCoin", &SaveData::collectedCoin},
    Field{"m_DailyAdStamina", &SaveData::dailyAdStamina},
    Field{"m_DailyAdStock", &SaveData::dailyAdStock},
    Field{"m_CustomerList", &SaveData::customerDataList},
    Field{"m_CustomerSpanData", &SaveData::customerSpanData},
    Field{"m_Season", &SaveData::season},
    Field{"m_CollectionStateData", &SaveData::collectionStateData},
    Field{"m_IsViewedCollectionComplete", &SaveData::isViewedCollectionComplete},
    Field{"m_CompletedTutorialTypeList", &SaveData::completedTutorialTypeList},
    Field{"m_RecentChallengeStageIds", &SaveData::recentChallengeStageIds},
    Field{"m_SaveTime", &SaveData::saveTime},
    Field{"m_DailyResetTime", &SaveData::dailyResetTime},
    Field{"m_ServerData", &SaveData::serverData},
    Field{"m_LogData", &SaveData::logData},
    Field{"m_ShopUserData", &SaveData::shopUserData},
    Field{"m_LotteryUserData", &SaveData::lotteryUserData},
};

std::string WriteSaveData(const SaveData& saveData, const Engine::IClock& clock) {
    Engine::Json json = RecordJson::ForSavedData(clock).Write(saveData);
    // Written with the current number whatever version was loaded, so the first save after an
    // update brings an older file up to date.
    json.Set(VersionKey, SaveVersion);
    return json.Dump();
}

SaveData ReadSaveData(std::string_view text, const Engine::IClock& clock) {
    const Engine::Json json = Engine::Json::Parse(text);
    // Text such as "[]" or "3" is valid JSON and gets through Parse, but has no keys to look up.
    if (!json.isObject()) throw Engine::JsonError("The save is not an object");
    // Checked before any field: a later version may have given a field another type.
    const Engine::Json& version = json[VersionKey];
    // If SaveVersion were 3, a file with 4 would be refused, while 3 and 2 would go on. A version
    // that is absent or not a number also goes on, and the record check below decides.
    if (version.isNumber() && version.asDouble() > SaveVersion) throw NewerSaveError();

    // Every save has held these from the first version on. Without one, the file would load as a new game, and the
    // next two saves would write that over the file and its backup.
    for (const char* record : RequiredRecords) {
        // A key that holds null, a number or a list fails as well as one that is absent. The error
        // names the first such record, and SaveDataAccessor then sets the file aside and turns to
        // the backup.
        if (!json[record].isObject()) throw Engine::JsonError(Engine::Format("The save has no {0}", record));
    }
    SaveData saveData;
    // Fills a default record, so a key that the file lacks leaves a new game's value.
    RecordJson::ForSavedData(clock).Read(json, saveData);
    // Has to follow Read, since it works on the player data that was just filled in.
    saveData.playerData.UpdateView();
    return saveData;
}

} // namespace Orlep
