#include "engine/Core/Format.h"
#include "engine/Core/Random.h"
#include "engine/Services/IFileSystem.h"
#include "game/Data/ServerData.h"
#include "game/Server/ILotteryMasterRepository.h"
#include "game/Server/IPresentDataRepository.h"
#include "game/Server/IdentityFile.h"
#include "game/Server/ServerController.h"

namespace Orlep {

using namespace Engine;

namespace {

using ResultCode = LoginApi::Result::ResultCode;

constexpr int s_PlayerIdMin = 1;
/// Not included.
constexpr int s_PlayerIdMax = 999'999'999;
constexpr int s_NewPlayerAttempts = 5;

std::string_view TextOf(const BackendData& data, const char* key) {
    const auto found = data.find(key);
    return found == data.end() ? std::string_view() : found->second;
}

} // namespace

Task<LoginApi::Result> ServerController::Login() {
    if (m_IsLogin) return FromResult(LoginApi::Result{});
    return m_ServerData->playerId.empty() ? LoginAsNewPlayer() : LoginAsStoredPlayer();
}

Task<LoginApi::Result> ServerController::LoginAsStoredPlayer() {
    // A save from before the identity file had its own file brings its ids along here.
    KeepIdentity();
    LoginApi::Result outcome{co_await LoginApi(m_Channel).Request(m_ServerData->playerId, true), ResultCode::NG};
    if (!outcome.result) co_return outcome;

    LoadOffersAndPresents(*outcome.result);
    m_IsLogin = outcome.userData(UserDataKey::DeviceId) == m_ServerData->deviceId;
    if (!m_IsLogin) ForgetIds();
    outcome.resultCode = m_IsLogin ? ResultCode::OK : ResultCode::Reset;
    co_return outcome;
}

Task<LoginApi::Result> ServerController::LoginAsNewPlayer() {
    for (int attempt = 0; attempt < s_NewPlayerAttempts; ++attempt) {
        const std::string playerId = CreatePlayerId();
        const auto outcome = co_await LoginApi(m_Channel).Request(playerId, true);
        if (!outcome.result) co_return {outcome, ResultCode::NG};
        if (outcome.result->newlyCreated) co_return co_await ClaimAccount(playerId, *outcome.result);
    }
    co_return {{ErrorCode::NG}, ResultCode::NG};
}

Task<LoginApi::Result> ServerController::ClaimAccount(std::string playerId, BackendLogin login) {
    LoadOffersAndPresents(login);

    // The ids are stored only once the back end holds the device id. A save that fell in between would otherwise keep
    // ids that the next login turns down.
    const std::string deviceId = CreateDeviceId();
    const auto written = co_await WriteIdentity(deviceId);
    if (!written.isOk()) {
        ForgetIds();
        co_return {{written.errorCode, login, written.error}, ResultCode::Reset};
    }
    SignIn(playerId, deviceId);
    co_return {{ErrorCode::OK, login}, ResultCode::Create};
}

Task<LoginApi::Result> ServerController::LoginCheck(std::string playerId, std::string deviceId) {
    LoginApi::Result outcome{co_await LoginApi(m_Channel).Request(playerId, false), ResultCode::NG};
    if (outcome.userData(UserDataKey::DeviceId) == deviceId) {
        // No other login follows, and an earlier one may have left another player's presents.
        LoadOffersAndPresents(*outcome.result);
        SignIn(playerId, deviceId);
        outcome.resultCode = ResultCode::OK;
    }
    co_return outcome;
}

Task<UpdateUserDataApi::Result> ServerController::UpdateData() {
    if (!m_IsLogin) return FromResult(UpdateUserDataApi::Result{ErrorCode::NotLogin});
    return WriteIdentity(m_ServerData->deviceId);
}

Task<UpdateUserDataApi::Result> ServerController::WriteIdentity(std::string deviceId) {
    BackendData data{{UserDataKey::DeviceId, std::move(deviceId)}};
    if (!m_ServerData->termConfirmLanguage.empty()) data[UserDataKey::TermLanguage] = m_ServerData->termConfirmLanguage;
    return UpdateUserDataApi(m_Channel).Request(std::move(data));
}

void ServerController::LoadOffersAndPresents(const BackendLogin& login) {
    m_Deps.lotteryMasters.Load(login.titleData);
    m_Deps.presents.LoadData(TextOf(login.titleData, TitleDataKey::PresentAllMaster), LogPresentType::All);
    m_Deps.presents.LoadData(TextOf(login.userData, UserDataKey::PresentUser), LogPresentType::User);
}

void ServerController::SignIn(std::string playerId, std::string deviceId) {
    m_ServerData->playerId = std::move(playerId);
    m_ServerData->deviceId = std::move(deviceId);
    m_IsLogin = true;
    KeepIdentity();
}

void ServerController::KeepIdentity() {
    try {
        m_Deps.identity.Follow(m_ServerData->playerId, m_ServerData->deviceId);
    } catch (const FileError& error) {
        // The save holds the ids too, and the next login tries again.
        loop().log().Info(Format("The identity file could not be written: {0}", error.what()));
    }
}

void ServerController::ForgetIds() {
    m_ServerData->playerId.clear();
    m_ServerData->deviceId.clear();
}

std::string ServerController::CreatePlayerId() {
    const auto number = s_PlayerIdMin + m_Deps.random.Below(s_PlayerIdMax - s_PlayerIdMin);
    return FormatArgument(number).ToString(Format("D{0}", PlayerIdLength));
}

std::string ServerController::CreateDeviceId() {
    return IdentityFile::NewDeviceSecret(m_Deps.random);
}

} // namespace Orlep
