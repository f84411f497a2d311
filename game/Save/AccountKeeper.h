#pragma once

#include "game/Data/LogData.h"
#include "game/Data/ServerData.h"
#include "game/Data/UserDataDelivery.h"

#include <functional>

namespace Orlep {

class ILogDataManager;
class ISaveDataManager;
class IServerController;
class SaveDataWriter;

/// Changes which account this device holds, in memory and in the save file together. A change that answers false
/// could not be written: the player has been told, and the old account is back, logged out. Otherwise the game in the
/// file could go on under another account's ids, and send its log there.
class AccountKeeper {
public:
    /// A real copy: the live server record is shared with the cached save, and changes in place.
    struct Snapshot {
        ServerData serverData;
        LogData logData;
    };

    struct Deps {
        IServerController& server;
        ILogDataManager& actionLog;
        ISaveDataManager& saves;
        SaveDataWriter& writer;
    };
    explicit AccountKeeper(Deps deps) : m_Deps(deps) {}

    Snapshot TakeSnapshot() const;
    /// Puts the server record and the log back, and logs out.
    void Restore(const Snapshot& before);

    /// Keeps this device's game under the ids that it has now.
    bool Keep(const Snapshot& before);
    /// Begins a new game under the ids that the device has now.
    bool StartOver(const Snapshot& before);
    /// Takes the account of the import that was running in `before`, with the back end's copy of its player.
    bool Adopt(UserDataDelivery copy, const Snapshot& before);
    /// Takes the back end's copy of the player whose ids are now signed in, in place of a save that was lost.
    bool Recover(UserDataDelivery copy, const Snapshot& before);
    /// Begins a new game without ids, marked as a deletion. The back end is not told.
    bool Delete();

    /// Writes a new game without ids, for the next load, once another device has taken the account over. If that
    /// fails, the next login finds the account gone and tries again.
    void GiveUp();

private:
    bool RestoreUnless(bool isWritten, const Snapshot& before);
    bool TakeCopy(UserDataDelivery copy, const Snapshot& before, const std::function<void()>& takeIds);

    Deps m_Deps;
};

} // namespace Orlep
