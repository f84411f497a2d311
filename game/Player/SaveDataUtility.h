#pragma once

#include "game/Data/MasterTable.h"
#include "game/Data/SaveData.h"
#include "game/Data/UserDataDelivery.h"

namespace Orlep::SaveDataUtility {

/// A new game that keeps the back-end identity and the action log. Forgets which presents that identity has received.
SaveData CreateInitialSaveData(std::shared_ptr<ServerData> serverData, LogData logData, const Engine::IClock& clock);

/// The back end's copy of the player as a save, with an empty action log. The identity takes over the copy's received
/// presents. A malformed list or time raises std::invalid_argument and changes nothing.
SaveData CreateSaveDataFromServerData(const UserDataDelivery& userData, std::shared_ptr<ServerData> serverData,
                                      const MasterTable<CollectionMasterData>& collectionMasters,
                                      const Engine::IClock& clock);

// The parts of a new game, which the controllers hold until a save is loaded. They come from the action log's tables
// of initial values, so that the back end starts from the same.
PlayerData CreateInitialPlayerData();
StaminaData CraeteInitialStaminaData(const Engine::IClock& clock);
ItemStockData CreateInitialItemStockData(const Engine::IClock& clock);
TaskProgressData CreateInitialTaskProgressData();
StoryPlayingData CreateInitialStoryPlayingData();
std::vector<FacilityId> GetInitialFacilityIds();
int GetInitialCollectedCoin();
int GetInitialDailyAdStamina();
Season GetInitialSeason();

/// The facilities as the action log spells them: "6,8,17".
std::string FacilityIdsToCsv(const std::vector<FacilityId>& facilities);

/// So many placeholders, each to be replaced by a drawn customer.
std::vector<CustomerSaveData> GetCustomerList(int count);

} // namespace Orlep::SaveDataUtility
