/*
 * Builds the record of a new game from the initial values that the log utilities give for items
 * and counters. Small getters read one value, the CreateInitial functions each fill one part, and
 * CreateInitialSaveData joins the parts with the caller's identity and log state. Some parts are
 * also used alone, as the first state of the player and item controllers.
 */
#include "game/Player/SaveDataUtility.h"

#include "engine/Core/Format.h"
#include "game/Data/ConstantParams.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Data/IdList.h"
#include "game/Server/LogUtility.h"

namespace Orlep::SaveDataUtility {

namespace {

using DatetimeFormat::ToClientText;
using Engine::LocalTime;

/// Far more than the store has room for. The count comes from outside, and must not decide how much is allocated.
constexpr int MostCustomers = 1000;

int GetItemCount(LogItemId id) {
    return LogItemUtility::GetInitialValue(id);
}

// The initial values of counters are texts, and one that is no number counts as 0.
int GetUpdateDataInt(LogDataId id) {
    return Engine::ParseInt(LogUpdateDataUtility::GetInitialValue(id)).value_or(0);
}

bool GetUpdateDataBool(LogDataId id) {
    return GetUpdateDataInt(id) != 0;
}

/// When the period of a timed item ends: the earliest date if a new game has none.
LocalTime GetInitialDateTime(LogItemId id, const Engine::IClock& clock) {
    // The item's initial count is read as seconds: 1800 gives an end half an hour from now. With 0
    // the end is the earliest date, so the period is already over.
    const std::chrono::seconds duration(GetItemCount(id));
    return duration.count() == 0 ? LocalTime::Min() : clock.Now() + duration;
}

} // namespace

// Members not named in the result, such as the customer list and the shop data, keep their
// defaults.
SaveData CreateInitialSaveData(std::shared_ptr<ServerData> serverData, LogData logData, const Engine::IClock& clock) {
    // The identity is shared, so every holder of it sees the received presents cleared. This must
    // come before the pointer is moved into the record, and the pointer must not be null.
    serverData->allPresentReceivedIds.clear();
    serverData->userPresentReceivedIds.clear();
    return {
        .playerData = CreateInitialPlayerData(),
        .staminaData = CraeteInitialStaminaData(clock),
        .itemStockData = CreateInitialItemStockData(clock),
        .taskProgressData = CreateInitialTaskProgressData(),
        .facilityIdList = GetInitialFacilityIds(),
        .storyPlayingData = CreateInitialStoryPlayingData(),
        .collectedCoin = GetInitialCollectedCoin(),
        .dailyAdStamina = GetInitialDailyAdStamina(),
        .dailyAdStock = ConstantParams::s_AD_STOCK_COUNT,
        .season = GetInitialSeason(),
        .saveTime = ToClientText(clock.Now()),
        .serverData = std::move(serverData),
        .logData = std::move(logData),
    };
}

PlayerData CreateInitialPlayerData() {
    PlayerData player{
        .paidCoin = GetItemCount(LogItemId::PaidCoin),
        .freeCoin = GetItemCount(LogItemId::FreeCoin),
        .stageNum = GetUpdateDataInt(LogDataId::StageNum),
        .streakNum = GetUpdateDataInt(LogDataId::StreakNum),
        .enableBarrier = GetItemCount(LogItemId::ItemBarrier) > 0,
    };
    // Sets the shown numbers from the totals just filled in, so that the first display does not
    // start from the defaults.
    player.UpdateView();
    return player;
}

StaminaData CraeteInitialStaminaData(const Engine::IClock& clock) {
    // The hearts start at PlayerData's maximum and not at a logged initial value. Of the three
    // times, only the unlimited period can lie in the future.
    return {
        .stamina = PlayerData::s_DefaultStaminaMax,
        .recoverStartTime = ToClientText(LocalTime::Min()),
        .infiniteEndTime = ToClientText(GetInitialDateTime(LogItemId::SubscriptionLifeInfinity, clock)),
        .unrecoverEndTime = ToClientText(LocalTime::Min()),
    };
}

ItemStockData CreateInitialItemStockData(const Engine::IClock& clock) {
    return {
        .activeHammer = GetItemCount(LogItemId::ItemHammer),
        .activeArrow = GetItemCount(LogItemId::ItemBowandarrow),
        .activeHanabi = GetItemCount(LogItemId::ItemFireworks),
        .activeShuffle = GetItemCount(LogItemId::ItemShuffle),
        .supportRocket = GetItemCount(LogItemId::ItemRocket),
        .supportBomb = GetItemCount(LogItemId::ItemBomb),
        .supportRainbow = GetItemCount(LogItemId::ItemRainbow),
        .infiniteRocketLimit = GetInitialDateTime(LogItemId::SubscriptionRocketInfinity, clock),
        .infiniteBombLimit = GetInitialDateTime(LogItemId::SubscriptionBombInfinity, clock),
        .infiniteRainbowLimit = GetInitialDateTime(LogItemId::SubscriptionRainbowInfinity, clock),
    };
}

TaskProgressData CreateInitialTaskProgressData() {
    return {.currentChapter = GetUpdateDataInt(LogDataId::CurrentChapter),
            .readedEpisode = GetUpdateDataInt(LogDataId::ReadedEpiosode),
            .isViewedEnding = GetUpdateDataBool(LogDataId::ViewedEndingFlag)};
}

StoryPlayingData CreateInitialStoryPlayingData() {
    return {.storyId = GetUpdateDataInt(LogDataId::PlayingStoryId),
            .chapterId = GetUpdateDataInt(LogDataId::PlayingChapterId)};
}

// Read directly as a list, since GetUpdateDataInt could hold only one number.
std::vector<FacilityId> GetInitialFacilityIds() {
    return ParseIdListOf<FacilityId>(LogUpdateDataUtility::GetInitialValue(LogDataId::FacilityIdList));
}

int GetInitialCollectedCoin() {
    return GetUpdateDataInt(LogDataId::CollectedCoin);
}

int GetInitialDailyAdStamina() {
    return GetUpdateDataInt(LogDataId::DailyAdStamina);
}

Season GetInitialSeason() {
    return static_cast<Season>(GetUpdateDataInt(LogDataId::Season));
}

std::string FacilityIdsToCsv(const std::vector<FacilityId>& facilities) {
    return JoinIds(facilities);
}

std::vector<CustomerSaveData> GetCustomerList(int count) {
    // Makes equal placeholders, as only their number is known. A count of -5 gives an empty list
    // and 5000 gives 1000. The clamp must come before the cast, which would turn a negative count
    // into a huge size.
    return {static_cast<std::size_t>(std::clamp(count, 0, MostCustomers)), CustomerSaveData::Placeholder()};
}

} // namespace Orlep::SaveDataUtility
