#pragma once

#include "engine/Core/Stream.h"
#include "game/Server/Api.h"

#include <memory>

namespace Orlep {

struct ServerData;

/// The game's one door to its back end. Failures come back as error codes and are never raised.
/// All calls but the two logins and `GetTitleData` answer `NotLogin` while logged out.
class IServerController {
public:
    using ErrorCode = ServerErrorCode;

    virtual ~IServerController() = default;

    /// Adopts the saved record itself, or a fresh one for null. Other ids than the current ones end the login.
    virtual void Load(std::shared_ptr<ServerData> data) = 0;
    /// Never null.
    virtual const std::shared_ptr<ServerData>& serverData() const = 0;

    /// Logs in with the stored ids, or creates an account when there are none. Ids that the back end refuses are
    /// cleared, with the result `Reset`. A new account's ids reach the identity file only by `KeepIdentity`.
    virtual Engine::Task<LoginApi::Result> Login() = 0;
    /// Logs in to an existing account and adopts both ids, if the device secret opens it.
    virtual Engine::Task<LoginApi::Result> LoginCheck(std::string playerId, std::string deviceId) = 0;
    /// Sends the device id and the language in which the terms were confirmed.
    virtual Engine::Task<UpdateUserDataApi::Result> UpdateData() = 0;
    /// Uploads the action log, in as many chunks as it takes, until all is sent, a call fails, or it has set aside the
    /// most refused records that one upload may. The result is the last call's, unless the back end found a chunk
    /// malformed or from a clock set ahead: then it is that verdict however the upload ended, naming the records that
    /// the game drops as it takes the verdict (all that the back end took, or the clock's), with the last answer's copy
    /// of the player where it has one. What the back end has yet to take stays in the log.
    virtual Engine::Task<ProcessLogApi::Result> ProcessLog() = 0;
    virtual Engine::Task<LotteryStoreApi::Result> LotteryStore() = 0;
    virtual Engine::Task<LoadUserDataApi::Result> LoadUserData() = 0;
    /// Also loads the offer masters from it.
    virtual Engine::Task<GetTitleDataApi::Result> GetTitleData() = 0;
    virtual Engine::Task<GetCoinStatApi::Result> GetCoinStat() = 0;

    // The handover: the old device prepares an offer and keeps it alive until the new device runs it.
    virtual Engine::Task<PrepareMigrationApi::Result> PrepareMigration() = 0;
    virtual Engine::Task<CancelMigrationApi::Result> CancelMigration() = 0;
    virtual Engine::Task<AliveMigrationApi::Result> AliveMigration() = 0;
    virtual Engine::Task<RunMigrationApi::Result> RunMigration(std::string userId, std::string password,
                                                               std::string deviceId) = 0;
    /// A new device secret: 64 random lower-case hexadecimal digits.
    virtual std::string CreateDeviceId() = 0;
    virtual void ResetMigrationData() = 0;

    /// Copies the ids in force into the identity file, where a save that cannot be read does not take them along.
    /// A new account's are copied once its save holds them: before that, nothing of it is worth bringing back.
    virtual void KeepIdentity() = 0;
    /// Sends nothing.
    virtual void Logout() = 0;
    /// Forgets the account on this device, with its pending action log. Sends nothing. A deleted account's ids are
    /// kept aside until `SettleDeletion` has told the back end.
    virtual void ResetAccount(bool isDeleteAccount) = 0;
    /// Has the back end delete the account that this device deleted, if any is waiting. True once the back end has
    /// no such account any more, and the waiting ids are forgotten: the caller saves. Ends with nobody logged in.
    virtual Engine::Task<bool> SettleDeletion() = 0;
    /// Whether ten minutes have passed since the last upload began.
    virtual bool CanProcessLog() const = 0;
    virtual void AddPresentReceivedId(int presentId, LogPresentType presentType) = 0;

    /// Nothing publishes on it.
    virtual Engine::Stream<ErrorCode> onError() = 0;
    /// Every result of the call, just before its caller gets it.
    virtual Engine::Stream<AliveMigrationApi::Result> onFinishAliveMigration() = 0;
    virtual Engine::Stream<ProcessLogApi::Result> onFinishProcessLog() = 0;
};

} // namespace Orlep
