#include "game/Save/SaveDataWriter.h"

#include "engine/Core/Format.h"
#include "engine/Services/IFileSystem.h"
#include "framework/Common/ILogger.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Data/ModalIndex.h"
#include "game/Player/SaveDataUtility.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Save/IConfirmRepository.h"
#include "game/Save/ISaveDataAccessor.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {

namespace {

constexpr bool CanRetry = true;

} // namespace

SaveDataWriter::SaveDataWriter(Deps deps) : Owner(deps.loop), m_Deps(deps) {
    HearFailures().Forget();
}

bool SaveDataWriter::Write(const SaveData& record) {
    return Attempt([this, record] { return SaveInStep(record); }, CanRetry);
}

// After a change that failed on its way to the disk, the suspended stage may lack the board that the record pays for,
// or still be there when the record has ended it.
bool SaveDataWriter::SaveInStep(const SaveData& record) {
    if (!m_Deps.suspendFile.RewriteLostBoard())
        throw Engine::FileError("the stage in play could not be written before the save that pays for it");
    if (!m_Deps.accessor.Save(record)) return false;
    m_Deps.suspendFile.RedoLostDeletion();
    return true;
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
    // Its ids are put back on a failure, so the same write would be wrong later.
    if (Attempt([&] { return m_Deps.accessor.Save(build()); }, !CanRetry)) return true;
    identity = before;
    return false;
}

bool SaveDataWriter::Settle() {
    m_Deps.files.AwaitFence(m_Deps.files.Fence());
    return !HearFailure();
}

bool SaveDataWriter::Attempt(const std::function<bool()>& save, bool canRetry) {
    try {
        if (save()) {
            m_IsBehind = false;
            // An older record must never be written over this one.
            m_Retry = nullptr;
            m_LastWrite = canRetry ? save : nullptr;
            return true;
        }
        m_Deps.logger.Log("Could not save: the disk is nearly full");
    } catch (const std::exception& error) {
        m_Deps.logger.Log(Engine::Format("Could not save: {0}", error.what()));
    }
    m_IsBehind = true;
    ShowSaveError(canRetry ? save : nullptr);
    return false;
}

void SaveDataWriter::ShowSaveError(std::function<bool()> retry) {
    m_Retry = std::move(retry);
    if (isErrorOpen()) return;
    m_IsErrorShown = true;

    const auto closed = [this] { m_IsErrorShown = false; };
    const std::string title = m_Deps.localize.GetEntry("UI", "STR_SAVEDATA_ERROR_TITLE");
    const std::string text = m_Deps.localize.GetEntry("UI", "STR_SAVEDATA_ERROR_DESC");
    if (m_Retry) {
        const std::string question = text + "\n\n" + m_Deps.localize.GetEntry("UI", "STR_SAVEDATA_ERROR_RETRY");
        m_Deps.confirm.SetInfo({ConfirmInfo::Type::YesNo, title, question, [this] { Retry().Forget(); }, closed});
    } else {
        m_Deps.confirm.SetInfo({ConfirmInfo::Type::Ok, title, text, closed, closed});
    }
    OpenError().Forget();
}

// A dialog that is on its way would take the place of one pushed now.
Engine::Task<> SaveDataWriter::OpenError() {
    m_IsErrorOpening = true;
    const Engine::ScopeGuard opened([this] { m_IsErrorOpening = false; });
    co_await WaitWhile([this] { return m_Deps.modals.isReserved(); });
    m_Deps.modals.Push(ModalIndex::Confirm);
}

Engine::Task<> SaveDataWriter::Retry() {
    co_await WaitWhile([this] { return m_Deps.modals.activeIndex() == ModalIndex::Confirm; });
    m_IsErrorShown = false;
    if (const auto retry = std::exchange(m_Retry, nullptr)) Attempt(retry, CanRetry);
}

// The failed change and those after it have not reached the disk, which holds what the writes before them left.
Engine::Task<> SaveDataWriter::HearFailures() {
    while (true) {
        co_await NextFrame();
        HearFailure();
    }
}

bool SaveDataWriter::HearFailure() {
    const std::optional<Engine::FileError> failure = m_Deps.files.TakeFailure();
    if (!failure) return false;
    m_IsBehind = true;
    m_Deps.logger.Log(Engine::Format("Could not save: {0}", failure->what()));
    // One that was refused at once is newer than the last that was handed over.
    ShowSaveError(m_Retry ? m_Retry : m_LastWrite);
    return true;
}

bool SaveDataWriter::isErrorOpen() const {
    const bool isConfirmOpen =
        m_Deps.modals.activeIndex() == ModalIndex::Confirm || m_Deps.modals.reserveIndex() == ModalIndex::Confirm;
    return m_IsErrorShown && (m_IsErrorOpening || isConfirmOpen);
}

} // namespace Orlep
