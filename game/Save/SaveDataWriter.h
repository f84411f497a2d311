#pragma once

#include "game/Data/MasterTable.h"
#include "game/Data/SaveData.h"
#include "game/Data/UserDataDelivery.h"

#include <functional>

namespace Corvane {
class ILogger;
class IModalStateChanger;
} // namespace Corvane

namespace Orlep::Puzzle {
class IPuzzleSaveDataManager;
}

namespace Orlep {

class IConfirmRepository;
class ILocalizeController;
class ISaveDataAccessor;

/// The writing that the save managers of all scenes have in common. Each operation tells whether it wrote; when it
/// did not, it has logged why and opened the save-error dialog, and the cached record is as it was.
class SaveDataWriter {
public:
    struct Deps {
        Engine::IClock& clock;
        Corvane::ILogger& logger;
        Corvane::IModalStateChanger& modals;
        const MasterTable<CollectionMasterData>& collectionMasters;
        ISaveDataAccessor& accessor;
        Puzzle::IPuzzleSaveDataManager& suspendFile;
        IConfirmRepository& confirm;
        ILocalizeController& localize;
    };

    explicit SaveDataWriter(Deps deps) : m_Deps(deps) {}

    bool Write(const SaveData& record);
    /// Writes the back end's copy of the player under this identity.
    bool WriteServerCopy(const UserDataDelivery& copy, const std::shared_ptr<ServerData>& serverData);
    /// Deletes the suspended stage, and writes a new game with this identity and this log.
    bool WriteNewGame(std::shared_ptr<ServerData> serverData, LogData logData);
    /// For a change of player, which must not go ahead while the old player's stage is still there.
    bool DeleteSuspendedStage();

private:
    bool ReplaceGame(ServerData& identity, const std::function<SaveData()>& build);
    bool Attempt(const std::function<bool()>& save);
    void ShowSaveError();

    Deps m_Deps;
};

} // namespace Orlep
