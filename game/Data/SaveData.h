#pragma once

#include "game/Data/CollectionStateData.h"
#include "game/Data/CustomerData.h"
#include "game/Data/FacilityId.h"
#include "game/Data/ItemStockData.h"
#include "game/Data/LogData.h"
#include "game/Data/LotteryUserData.h"
#include "game/Data/PlayerData.h"
#include "game/Data/ServerData.h"
#include "game/Data/ShopUserData.h"
#include "game/Data/StaminaData.h"
#include "game/Data/StoryPlayingData.h"
#include "game/Data/TaskProgressData.h"
#include "game/Data/TutorialType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orlep {

/// Everything that the save file holds: the player's state at one moment. Only the back-end identity stays shared with
/// its controller, so a cached record never mixes later spending with earlier stock.
struct SaveData {
    PlayerData playerData{};
    StaminaData staminaData{};
    ItemStockData itemStockData{};
    TaskProgressData taskProgressData{};
    std::vector<FacilityId> facilityIdList{};
    StoryPlayingData storyPlayingData{};
    int collectedCoin = 0;
    int dailyAdStamina = 0;
    int dailyAdStock = 0;
    std::vector<CustomerSaveData> customerDataList{};
    std::optional<CustomerSpanData> customerSpanData{}; ///< An absent record is written as one of zeros.
    Season season = Season::Empty;
    CollectionStateData collectionStateData{};
    bool isViewedCollectionComplete = false;
    std::vector<TutorialType> completedTutorialTypeList{};
    std::vector<int> recentChallengeStageIds{};
    std::string saveTime{}; ///< Client time text.
    /// Client time text: the latest start of a game day that the daily counters saw. Older saves lack it.
    std::string dailyResetTime{};
    std::shared_ptr<ServerData> serverData = std::make_shared<ServerData>();
    LogData logData{};
    ShopUserData shopUserData{};
    LotteryUserData lotteryUserData{};
};

} // namespace Orlep
