/*
 * Runs the back-end calls that need little beyond a login check, and looks after the player data
 * they work on. Calls routed through CallFunction are turned away until a login has set the flag,
 * and their failures are logged but handed on unchanged. ResetAccount puts the ids of an account
 * to be deleted aside, and SettleDeletion later logs in with them to delete it, so that a failed
 * attempt can be repeated.
 */
#include "game/Server/ServerController.h"

#include "engine/Core/Format.h"
#include "game/Data/ServerData.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/ILotteryMasterRepository.h"

namespace Orlep {

using namespace Engine;

// The data starts out blank rather than null, and Load keeps it so, which is why the methods use
// m_ServerData without a check.
ServerController::ServerController(Deps deps)
    : Owner(deps.loop),
      m_Deps(deps),
      m_Channel{deps.backend, deps.device},
      m_ServerData(std::make_shared<ServerData>()) {}

// The ids are compared before the data is replaced. With both equal the login stays valid for the
// new object; null data counts as another player, ends the login and leaves a blank record.
void ServerController::Load(std::shared_ptr<ServerData> data) {
    const bool isSamePlayer =
        data && data->playerId == m_ServerData->playerId && data->deviceId == m_ServerData->deviceId;
    if (!isSamePlayer) Logout();
    m_ServerData = data ? std::move(data) : std::make_shared<ServerData>();
}

// The arguments are taken by value because the coroutine may outlast its caller's variables. The
// name is only a view, so its text must last until the call ends.
template <typename Call, typename... Arguments>
Task<typename Call::Result> ServerController::CallFunction(std::string_view name, Arguments... arguments) {
    if (!m_IsLogin) co_return {ErrorCode::NotLogin};
    auto outcome = co_await Call(m_Channel).Request(std::move(arguments)...);
    if (outcome.error) loop().log().Info(Format("{0} failed: {1}", name, outcome.error->message));
    co_return outcome;
}

Task<LotteryStoreApi::Result> ServerController::LotteryStore() {
    return CallFunction<LotteryStoreApi>(CloudFunction::LotteryStore);
}

Task<LoadUserDataApi::Result> ServerController::LoadUserData() {
    return CallFunction<LoadUserDataApi>(CloudFunction::LoadUserData);
}

Task<GetCoinStatApi::Result> ServerController::GetCoinStat() {
    return CallFunction<GetCoinStatApi>(CloudFunction::GetCoinStat);
}

// Goes round CallFunction, so it works before a login too. The lottery masters change only when a
// result arrived.
Task<GetTitleDataApi::Result> ServerController::GetTitleData() {
    auto outcome = co_await GetTitleDataApi(m_Channel).Request();
    if (outcome.result) m_Deps.lotteryMasters.Load(*outcome.result);
    co_return outcome;
}

Task<PrepareMigrationApi::Result> ServerController::PrepareMigration() {
    return CallFunction<PrepareMigrationApi>(CloudFunction::PrepareMigration, m_ServerData->playerId,
                                             m_ServerData->deviceId);
}

Task<CancelMigrationApi::Result> ServerController::CancelMigration() {
    return CallFunction<CancelMigrationApi>(CloudFunction::CancelMigration, m_ServerData->playerId,
                                            m_ServerData->deviceId);
}

Task<AliveMigrationApi::Result> ServerController::AliveMigration() {
    auto outcome = co_await CallFunction<AliveMigrationApi>(CloudFunction::AliveMigration, m_ServerData->deviceId);
    // Published for failures as well, including the NotLogin answer that comes without any
    // request.
    m_OnFinishAliveMigration.Publish(outcome);
    co_return outcome;
}

Task<RunMigrationApi::Result> ServerController::RunMigration(std::string userId, std::string password,
                                                             std::string deviceId) {
    return CallFunction<RunMigrationApi>(CloudFunction::RunMigration, std::move(userId), std::move(password),
                                         std::move(deviceId));
}

void ServerController::ResetMigrationData() {
    m_ServerData->migrationDeviceId.clear();
    m_ServerData->migrationPlayerId.clear();
    m_ServerData->migrationState = ServerData::MigrationState::None;
}

// The ids must be copied before ForgetIds clears them. With no player id, the ids of an earlier
// pending deletion stay as they are.
void ServerController::ResetAccount(bool isDeleteAccount) {
    if (isDeleteAccount && !m_ServerData->playerId.empty()) {
        m_ServerData->deletingPlayerId = m_ServerData->playerId;
        m_ServerData->deletingDeviceId = m_ServerData->deviceId;
    }
    ForgetIds();
    m_ServerData->termConfirmLanguage.clear();
    m_ServerData->allPresentReceivedIds.clear();
    m_ServerData->userPresentReceivedIds.clear();
    m_Deps.actionLog.Clear();
    ResetMigrationData();
    Logout();
    using State = ServerData::DeleteAccountState;
    m_ServerData->deleteAccountState = isDeleteAccount ? State::Running : State::None;
}

// True only when a pending deletion has been settled in this call; false means either that none is
// pending or that it has to be tried again.
Task<bool> ServerController::SettleDeletion() {
    ServerData& ids = *m_ServerData;
    if (ids.deletingPlayerId.empty()) co_return false;

    Logout();
    const LoginApi::Result login{
        co_await LoginApi(m_Channel).Request(ids.deletingPlayerId, ids.deletingDeviceId, false),
        LoginApi::Result::ResultCode::NG};
    // Refused: an earlier attempt got through, and only its answer was lost.
    bool isGone = login.isRefused();
    if (login.result) {
        // The request carries no ids, so it relies on the login just made on the same channel.
        const auto deleted = co_await DeleteAccountApi(m_Channel).Request();
        isGone = deleted.result && deleted.result->resultCode == DeleteAccountResultCode::OK;
        if (deleted.error) loop().log().Info(Format("DeleteAccount failed: {0}", deleted.error->message));
    }
    if (!isGone) co_return false;

    // Takes the id by reference, so it has to run before the id is cleared.
    ForgetIdentityOf(ids.deletingPlayerId);
    ids.deletingPlayerId.clear();
    ids.deletingDeviceId.clear();
    co_return true;
}

// Any type other than All goes to the player's own list. An id added twice is stored twice.
void ServerController::AddPresentReceivedId(int presentId, LogPresentType presentType) {
    const bool isForAll = presentType == LogPresentType::All;
    (isForAll ? m_ServerData->allPresentReceivedIds : m_ServerData->userPresentReceivedIds).push_back(presentId);
}

} // namespace Orlep
