/*
 * Declares a reader over the player's managers with one public action, ReplaceLog; the private
 * helpers split that pass by subject. No player state is stored here: it is fetched through Deps
 * at each call, so one object can take a snapshot again and again.
 */
#pragma once

#include "game/Data/ITutorialManager.h"
#include "game/Economy/ILotteryDataManager.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/ICustomerManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ISeasonManager.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Player/IStaminaController.h"
#include "game/Player/ITaskController.h"
#include "game/Save/IStoryRepository.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

/// Tells the whole of the player's state as action-log records, from which the server can rebuild its copy.
class PlayerSnapshot {
public:
    // These are references, so the snapshot owns none of them, and they must outlive it.
    struct Deps {
        Engine::IClock& clock;
        ILogDataManager& log;
        IPlayerDataController& player;
        IItemStockController& items;
        IStaminaController& stamina;
        ITaskController& tasks;
        IFacilityManager& facilities;
        IDailyManager& daily;
        ICustomerManager& customers;
        ISeasonManager& seasons;
        ICollectionManager& collection;
        IShopUserDataController& shop;
        ILotteryDataManager& lottery;
        IStoryRepository& story;
        ITutorialManager& tutorials;
    };

    explicit PlayerSnapshot(Deps deps) : m_Deps(deps) {}

    /// The records take the place of those that were waiting.
    void ReplaceLog();

private:
    void AppendItems();
    void AppendTimeLimits();
    void AppendProgress();
    void AppendOffers();
    void AppendCollection(LogCollectionType type, const std::set<int>& ids);
    // The types of the id and the value choose the log call: a LogItemId goes to AppendInitItem, a
    // LogDataId with a number to AppendUpdateDataInt, and one with text to AppendUpdateData. All
    // three mark the record as LogAction::Init.
    void Append(LogItemId id, int amount) { m_Deps.log.AppendInitItem(id, amount, LogAction::Init); }
    void Append(LogDataId id, int value) { m_Deps.log.AppendUpdateDataInt(id, value, LogAction::Init); }
    void Append(LogDataId id, std::string text) { m_Deps.log.AppendUpdateData(id, std::move(text), LogAction::Init); }

    Deps m_Deps;
};

} // namespace Orlep
