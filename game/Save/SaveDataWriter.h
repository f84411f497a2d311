#pragma once

#include "engine/Core/Owner.h"
#include "game/Data/MasterTable.h"
#include "game/Data/SaveData.h"
#include "game/Data/UserDataDelivery.h"

#include <functional>

namespace Engine {
class IFileSystem;
}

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
/// did not, it has logged why and opened the save-error dialog, and the cached record is as it was. The dialog offers
/// to try the write again, unless a later write has succeeded meanwhile; it is never open twice. A write that the disk
/// refuses later, a frame or more after it was handed over, opens the same dialog and offers the last record again. A
/// record goes to the disk after the suspended stage's last board and before its deletion, when the disk lost them.
class SaveDataWriter : public Engine::Owner {
public:
    struct Deps {
        Engine::FrameLoop& loop;
        Engine::IClock& clock;
        Engine::IFileSystem& files;
        Corvane::ILogger& logger;
        Corvane::IModalStateChanger& modals;
        const MasterTable<CollectionMasterData>& collectionMasters;
        ISaveDataAccessor& accessor;
        Puzzle::IPuzzleSaveDataManager& suspendFile;
        IConfirmRepository& confirm;
        ILocalizeController& localize;
    };

    explicit SaveDataWriter(Deps deps);

    bool Write(const SaveData& record);
    /// Writes the back end's copy of the player under this identity.
    bool WriteServerCopy(const UserDataDelivery& copy, const std::shared_ptr<ServerData>& serverData);
    /// Deletes the suspended stage, and writes a new game with this identity and this log.
    bool WriteNewGame(std::shared_ptr<ServerData> serverData, LogData logData);
    /// For a change of player, which must not go ahead while the old player's stage is still there.
    bool DeleteSuspendedStage();
    /// Waits until all that has been written is on the disk. False if some of it failed, which is then shown.
    bool Settle();
    /// Whether the file lacks what a write failed to make, at once or on its way to the disk, that no write has made
    /// since.
    bool isBehind() const { return m_IsBehind; }

private:
    /// Writes the record in its place among the stage's changes that the disk lost.
    bool SaveInStep(const SaveData& record);
    bool ReplaceGame(ServerData& identity, const std::function<SaveData()>& build);
    /// A retry must own all that it writes.
    bool Attempt(const std::function<bool()>& save, bool canRetry);
    /// Without a retry, the dialog only tells.
    void ShowSaveError(std::function<bool()> retry = {});
    Engine::Task<> OpenError();
    /// After the dialog has gone, so that a second failure can open it again.
    Engine::Task<> Retry();
    bool isErrorOpen() const;
    Engine::Task<> HearFailures();
    bool HearFailure();

    Deps m_Deps;
    std::function<bool()> m_Retry;
    /// What a failure on the way to the disk offers to write again.
    std::function<bool()> m_LastWrite;
    bool m_IsBehind = false;
    bool m_IsErrorShown = false;
    bool m_IsErrorOpening = false;
};

} // namespace Orlep
