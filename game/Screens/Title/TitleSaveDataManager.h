#pragma once

#include "game/Data/SaveData.h"
#include "game/Save/ISaveDataManager.h"

namespace Orlep {

class ILogDataManager;
class IPlayerDataController;
class ISaveDataAccessor;
class IServerController;
class ITaskController;
class SaveDataWriter;

/// The title has few of the player's controllers. It saves the back-end identity and the action log, and leaves the
/// rest of the stored record as it is.
class TitleSaveDataManager final : public ISaveDataManager {
public:
    struct Deps {
        Engine::IClock& clock;
        ISaveDataAccessor& accessor;
        SaveDataWriter& writer;
        ILogDataManager& actionLog;
        IServerController& server;
        IPlayerDataController& player;
        ITaskController& tasks;
    };
    explicit TitleSaveDataManager(Deps deps) : m_Deps(deps) {}

    bool Save() override;
    bool isBehind() const override;
    void Load() override;
    bool Reset(std::shared_ptr<ServerData> serverData, LogData logData) override;
    void SetServerSaveData(std::optional<UserDataDelivery> serverSaveData) override;
    /// Nothing is bought on the title, so nothing waits to be granted.
    Engine::Stream<> onBeforeSave() override { return {}; }

private:
    SaveData Gather() const;

    Deps m_Deps;
    std::optional<UserDataDelivery> m_ServerSaveData;
    bool m_IsLoad = false;
};

} // namespace Orlep
