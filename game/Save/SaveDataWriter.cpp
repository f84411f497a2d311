#include "game/Save/SaveDataWriter.h"

#include "engine/Core/Format.h"
#include "framework/Common/ILogger.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Data/ModalIndex.h"
#include "game/Player/SaveDataUtility.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Save/IConfirmRepository.h"
#include "game/Save/ISaveDataAccessor.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {

bool SaveDataWriter::Write(const SaveData& record) {
    return Attempt([&] { return m_Deps.accessor.Save(record); });
}

bool SaveDataWriter::WriteServerCopy(const UserDataDelivery& copy, const std::shared_ptr<ServerData>& serverData) {
    return ReplaceGame(*serverData, [&] {
        return SaveDataUtility::CreateSaveDataFromServerData(copy, serverData, m_Deps.collectionMasters, m_Deps.clock);
    });
}

bool SaveDataWriter::WriteNewGame(std::shared_ptr<ServerData> serverData, LogData logData) {
    // In this order, a kill in between cannot hand the old player's stage to the new one.
    if (!DeleteSuspendedStage()) return false;
    return ReplaceGame(*serverData, [&] {
        return SaveDataUtility::CreateInitialSaveData(serverData, std::move(logData), m_Deps.clock);
    });
}

bool SaveDataWriter::DeleteSuspendedStage() {
    m_Deps.suspendFile.Clear();
    if (!m_Deps.suspendFile.Exists()) return true;
    ShowSaveError();
    return false;
}

// Building the record changes which presents the live identity has received. If the old game goes on, so must those.
bool SaveDataWriter::ReplaceGame(ServerData& identity, const std::function<SaveData()>& build) {
    const ServerData before = identity;
    if (Attempt([&] { return m_Deps.accessor.Save(build()); })) return true;
    identity = before;
    return false;
}

bool SaveDataWriter::Attempt(const std::function<bool()>& save) {
    try {
        if (save()) return true;
        m_Deps.logger.Log("Could not save: the disk is nearly full");
    } catch (const std::exception& error) {
        m_Deps.logger.Log(Engine::Format("Could not save: {0}", error.what()));
    }
    ShowSaveError();
    return false;
}

void SaveDataWriter::ShowSaveError() {
    m_Deps.confirm.Set(m_Deps.localize.GetEntry("UI", "STR_SAVEDATA_ERROR_TITLE"),
                       m_Deps.localize.GetEntry("UI", "STR_SAVEDATA_ERROR_DESC"));
    m_Deps.modals.Push(ModalIndex::Confirm);
}

} // namespace Orlep
