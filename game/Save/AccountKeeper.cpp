/*
 * Swaps the account on this device by changing the live server record and the action log in
 * memory, then having the save file written. Operations that can be undone take a snapshot from
 * before the first change. Their write result goes through RestoreUnless, which puts that snapshot
 * back when the write failed.
 */
#include "game/Save/AccountKeeper.h"

#include "game/Save/ISaveDataManager.h"
#include "game/Save/SaveDataWriter.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/IServerController.h"

namespace Orlep {

AccountKeeper::Snapshot AccountKeeper::TakeSnapshot() const {
    return {*m_Deps.server.serverData(), m_Deps.actionLog.logData()};
}

// Assigns into the shared record rather than replacing the pointer, so everyone who holds it sees
// the old ids again.
void AccountKeeper::Restore(const Snapshot& before) {
    *m_Deps.server.serverData() = before.serverData;
    m_Deps.actionLog.Load(before.logData);
    m_Deps.server.Logout();
}

bool AccountKeeper::Keep(const Snapshot& before) {
    return RestoreUnless(m_Deps.saves.Save(), before);
}

bool AccountKeeper::StartOver(const Snapshot& before) {
    // Cleared before logData() is read below, so the new game's file starts with the emptied log.
    m_Deps.actionLog.Clear();
    return RestoreUnless(m_Deps.saves.Reset(m_Deps.server.serverData(), m_Deps.actionLog.logData()), before);
}

bool AccountKeeper::Adopt(UserDataDelivery copy, const Snapshot& before) {
    return TakeCopy(std::move(copy), before, [&] {
        // The ids come from the snapshot, so they do not depend on what the live record holds by
        // now.
        ServerData& serverData = *m_Deps.server.serverData();
        serverData.playerId = before.serverData.migrationPlayerId;
        serverData.deviceId = before.serverData.migrationDeviceId;
        m_Deps.server.ResetMigrationData();
    });
}

bool AccountKeeper::Recover(UserDataDelivery copy, const Snapshot& before) {
    return TakeCopy(std::move(copy), before, [] {});
}

bool AccountKeeper::Delete() {
    // Taken before ResetAccount changes the record, or a failed write would have no old account to
    // return to.
    const Snapshot before = TakeSnapshot();
    m_Deps.server.ResetAccount(true);
    return StartOver(before);
}

void AccountKeeper::GiveUp() {
    // An import that is not settled yet may be the only way to another account.
    const ServerData& old = *m_Deps.server.serverData();
    const ServerData fresh{.migrationState = old.migrationState,
                           .migrationPlayerId = old.migrationPlayerId,
                           .migrationDeviceId = old.migrationDeviceId};
    // Works on a fresh record and leaves the live one as it is, so there is nothing to restore.
    m_Deps.saves.Reset(std::make_shared<ServerData>(fresh), LogData::After(0));
}

bool AccountKeeper::TakeCopy(UserDataDelivery copy, const Snapshot& before, const std::function<void()>& takeIds) {
    // First, so that a kill cannot hand this device's stage to the other account.
    if (!RestoreUnless(m_Deps.writer.DeleteSuspendedStage(), before)) return false;

    takeIds();
    m_Deps.actionLog.Clear();
    // Must precede Keep, whose Save then writes this copy instead of the scene's state. After a
    // success it stays set.
    m_Deps.saves.SetServerSaveData(std::move(copy));
    if (Keep(before)) return true;

    // Without this, later saves would write the refused copy under the restored ids.
    m_Deps.saves.SetServerSaveData(std::nullopt);
    return false;
}

bool AccountKeeper::RestoreUnless(bool isWritten, const Snapshot& before) {
    if (!isWritten) Restore(before);
    return isWritten;
}

} // namespace Orlep
