/*
 * Moves data between the stored record and the title's controllers. Load must come first, since
 * Save refuses until then. After it, Save writes the back end's copy while one is set, and
 * otherwise the stored record with the current server data and log put in.
 */
#include "game/Screens/Title/TitleSaveDataManager.h"

#include "game/Player/IPlayerDataController.h"
#include "game/Player/ITaskController.h"
#include "game/Player/SaveDataUtility.h"
#include "game/Save/ISaveDataAccessor.h"
#include "game/Save/SaveDataWriter.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/IServerController.h"

namespace Orlep {

bool TitleSaveDataManager::Save() {
    // Before a load the controllers hold nothing of the stored game, and saving them would replace
    // its identity and log.
    if (!m_IsLoad) return false;
    if (m_ServerSaveData) return m_Deps.writer.WriteServerCopy(*m_ServerSaveData, m_Deps.server.serverData());
    return m_Deps.writer.Write(Gather());
}

bool TitleSaveDataManager::isBehind() const {
    return m_Deps.writer.isBehind();
}

void TitleSaveDataManager::Load() {
    if (const auto record = m_Deps.accessor.Load(false)) {
        m_Deps.player.SetPlayerData(record->playerData);
        m_Deps.actionLog.Load(record->logData);
        m_Deps.server.Load(record->serverData);
        m_Deps.tasks.Load(record->taskProgressData);
    } else {
        m_Deps.actionLog.Load(std::nullopt);
        m_Deps.server.Load(nullptr);
    }
    // Set even without a record, so that a first save can be made; Gather then builds an initial
    // one.
    m_IsLoad = true;
}

bool TitleSaveDataManager::Reset(std::shared_ptr<ServerData> serverData, LogData logData) {
    // Otherwise the next Save would write the old copy over the new game.
    m_ServerSaveData.reset();
    return m_Deps.writer.WriteNewGame(std::move(serverData), std::move(logData));
}

void TitleSaveDataManager::SetServerSaveData(std::optional<UserDataDelivery> serverSaveData) {
    m_ServerSaveData = std::move(serverSaveData);
}

SaveData TitleSaveDataManager::Gather() const {
    const auto stored = m_Deps.accessor.Load(false);
    if (!stored) {
        return SaveDataUtility::CreateInitialSaveData(m_Deps.server.serverData(), m_Deps.actionLog.logData(),
                                                      m_Deps.clock);
    }

    // The save time stays: it tells the game scene to which day the counters belong.
    SaveData record = *stored;
    record.serverData = m_Deps.server.serverData();
    record.logData = m_Deps.actionLog.logData();
    return record;
}

} // namespace Orlep
