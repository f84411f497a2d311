/*
 * Logs a player in and keeps the ids in the save data and the identity file in step. Login picks
 * its path by the stored player id: empty creates an account, anything else signs in with the
 * stored ids. LoginCheck tries ids from outside instead. Each successful path loads offers and
 * presents from the login answer before it raises the login flag, so gated calls find them in
 * place.
 */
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

// After the fifth refused secret the loop ends, and the last error goes back to the caller as NG.
constexpr int s_NewSecretAttempts = 5;

// Only this error is worth another secret; any other, such as a lost connection, ends the attempts
// at once.
bool IsSecretRefused(const LoginApi::Result& outcome) {
    return outcome.error && outcome.error->code == BackendErrorCode::InvalidParams;
}

// The view points into the given data, which must outlive its use. A missing key reads as empty
// text.
std::string_view TextOf(const BackendData& data, const char* key) {
    const auto found = data.find(key);
    return found == data.end() ? std::string_view() : found->second;
}

} // namespace

// When already logged in, answers with a default result and no request.
Task<LoginApi::Result> ServerController::Login() {
    if (m_IsLogin) return FromResult(LoginApi::Result{});
    return m_ServerData->playerId.empty() ? LoginAsNewPlayer() : LoginAsStoredPlayer();
}

Task<LoginApi::Result> ServerController::LoginAsStoredPlayer() {
    // A save from before the identity file had its own file brings its ids along here.
    KeepIdentity();
    LoginApi::Result outcome{
        co_await LoginApi(m_Channel).Request(m_ServerData->playerId, m_ServerData->deviceId, false), ResultCode::NG};
    // Only a refusal drops the ids, so that the next Login creates a new player. Any other failure
    // keeps them for a retry and leaves the code at NG.
    if (outcome.isRefused()) {
        ForgetIds();
        outcome.resultCode = ResultCode::Reset;
    }
    if (!outcome.result) co_return outcome;

    LoadOffersAndPresents(*outcome.result);
    m_IsLogin = true;
    outcome.resultCode = ResultCode::OK;
    co_return outcome;
}

Task<LoginApi::Result> ServerController::LoginAsNewPlayer() {
    std::string secret;
    LoginApi::Result outcome;
    // Only games that draw from a seed can make a secret twice, but those share back-end files in tests.
    for (int attempt = 0; attempt < s_NewSecretAttempts; ++attempt) {
        secret = CreateDeviceId();
        outcome = {co_await LoginApi(m_Channel).Request("", secret, true), ResultCode::NG};
        if (!IsSecretRefused(outcome)) break;
    }
    // An answer for an account that already existed is not adopted: nothing is stored, and the
    // code stays NG.
    if (!outcome.result || !outcome.result->newlyCreated) co_return outcome;

    LoadOffersAndPresents(*outcome.result);
    // The player id comes from the back end, while the secret is the one of the last attempt, so
    // the two belong together.
    SignIn(outcome.result->playerId, secret);
    outcome.resultCode = ResultCode::Create;
    co_return outcome;
}

Task<LoginApi::Result> ServerController::LoginCheck(std::string playerId, std::string deviceId) {
    // Passes copies, as both ids are still needed for SignIn once the answer is in.
    LoginApi::Result outcome{co_await LoginApi(m_Channel).Request(playerId, deviceId, false), ResultCode::NG};
    if (outcome.result) {
        // No other login follows, and an earlier one may have left another player's presents.
        LoadOffersAndPresents(*outcome.result);
        SignIn(std::move(playerId), std::move(deviceId));
        KeepIdentity();
        outcome.resultCode = ResultCode::OK;
    }
    co_return outcome;
}

// With no confirmed language there is nothing to send, so a default result comes back without a
// request.
Task<UpdateUserDataApi::Result> ServerController::UpdateData() {
    if (!m_IsLogin) return FromResult(UpdateUserDataApi::Result{ErrorCode::NotLogin});
    if (m_ServerData->termConfirmLanguage.empty()) return FromResult(UpdateUserDataApi::Result{});
    return UpdateUserDataApi(m_Channel).Request({{UserDataKey::TermLanguage, m_ServerData->termConfirmLanguage}});
}

// Presents for all players come from the title data and the player's own from the user data. An
// absent key still reaches LoadData, as empty text.
void ServerController::LoadOffersAndPresents(const BackendLogin& login) {
    m_Deps.lotteryMasters.Load(login.titleData);
    m_Deps.presents.LoadData(TextOf(login.titleData, TitleDataKey::PresentAllMaster), LogPresentType::All);
    m_Deps.presents.LoadData(TextOf(login.userData, UserDataKey::PresentUser), LogPresentType::User);
}

void ServerController::SignIn(std::string playerId, std::string deviceId) {
    m_ServerData->playerId = std::move(playerId);
    m_ServerData->deviceId = std::move(deviceId);
    m_IsLogin = true;
}

// Only a FileError is caught here; it is logged and does not fail the login.
void ServerController::KeepIdentity() {
    try {
        m_Deps.identity.Follow(m_ServerData->playerId, m_ServerData->deviceId);
    } catch (const FileError& error) {
        // The save holds the ids too, and the next login tries again.
        loop().log().Info(Format("The identity file could not be written: {0}", error.what()));
    }
}

void ServerController::ForgetIdentityOf(const std::string& playerId) {
    try {
        const auto identity = m_Deps.identity.Load();
        // The comparison matters because a new player may have taken over the file while the old
        // account's deletion was pending.
        if (identity && identity->playerId == playerId) m_Deps.identity.Forget();
    } catch (const FileError& error) {
        loop().log().Info(Format("The identity file could not be deleted: {0}", error.what()));
    }
}

// Leaves the login flag alone; ResetAccount clears that separately through Logout.
void ServerController::ForgetIds() {
    m_ServerData->playerId.clear();
    m_ServerData->deviceId.clear();
}

std::string ServerController::CreateDeviceId() {
    return IdentityFile::NewDeviceSecret(m_Deps.random);
}

} // namespace Orlep
