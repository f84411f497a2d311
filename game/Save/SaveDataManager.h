/*
 * Moves the player between the save record and the controllers that hold the running game. Load
 * takes the accessor's record through WithinBounds and Distribute. Save publishes onBeforeSave
 * first, then writes what Gather reads back from the controllers, or the server's copy while one
 * is set. A gathered record that could not be written still goes to the accessor's cache.
 */
#pragma once

#include "game/Save/ILoadChecker.h"
#include "game/Save/ISaveDataManager.h"

namespace Corvane {
class ILogger;
}

namespace Orlep {

class IChallengeManager;
class ICollectionManager;
class ICustomerManager;
class ICustomerSpanManager;
class IDailyManager;
class IFacilityManager;
class IItemStockController;
class ILogDataManager;
class ILotteryDataManager;
class IPlayerDataController;
class ISaveDataAccessor;
class ISeasonManager;
class IServerController;
class IShopUserDataController;
class IStaminaController;
class IStoryPlayer;
class IStoryRepository;
class ITaskController;
class ITutorialManager;
class SaveDataWriter;
struct SaveData;

/// The game scene's save manager. It refuses to save unless the controllers hold a whole player: before a load, after
/// one that failed half way, and after a reset.
class SaveDataManager : public ISaveDataManager, public ILoadChecker {
public:
    struct Deps {
        Engine::IClock& clock;
        Corvane::ILogger& logger;
        ISaveDataAccessor& accessor;
        SaveDataWriter& writer;
        IPlayerDataController& player;
        IStaminaController& stamina;
        IItemStockController& items;
        ITaskController& tasks;
        IFacilityManager& facilities;
        IStoryRepository& story;
        IStoryPlayer& storyPlayer;
        IDailyManager& day;
        ICustomerManager& customers;
        ICustomerSpanManager& customerSpan;
        ISeasonManager& season;
        ICollectionManager& collection;
        ITutorialManager& tutorials;
        IChallengeManager& challenges;
        IServerController& server;
        ILogDataManager& actionLog;
        IShopUserDataController& shop;
        ILotteryDataManager& offers;
    };

    explicit SaveDataManager(Deps deps) : m_Deps(deps) {}

    bool Save() override;
    bool isBehind() const override;
    void Load() override;
    bool Reset(std::shared_ptr<ServerData> serverData, LogData logData) override;
    void SetServerSaveData(std::optional<UserDataDelivery> serverSaveData) override;
    Engine::Stream<> onBeforeSave() override { return m_OnBeforeSave; }

    bool IsLoadEnd() const override { return m_LoadEnd; }

private:
    bool SaveControllers();
    SaveData Gather() const;
    // Corrects its own copy of the record: a balance of -5 becomes 0, a stage of 0 becomes 1, and
    // each change is logged.
    SaveData WithinBounds(SaveData record) const;
    void Distribute(const SaveData& record);

    Deps m_Deps;
    // Load clears this before it distributes, so an exception on the way leaves saving refused. A
    // load that finds no record still sets it.
    bool m_LoadEnd = false;
    // While this is set, Save writes it and leaves the controllers out. A Load that distributes a
    // record drops it, and so does Reset, even when its write fails.
    std::optional<UserDataDelivery> m_ServerSaveData;
    Engine::Subject<> m_OnBeforeSave;
};

} // namespace Orlep
