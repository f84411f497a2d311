#include "game/Screens/Title/Page/TitleLogin.h"

#include "engine/Services/IStringTables.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Save/ISaveDataAccessor.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Server/IServerController.h"
#include "game/Server/IdentityFile.h"

namespace Orlep {

using namespace Engine;

namespace {

using ResultCode = LoginApi::Result::ResultCode;

constexpr int MostLoginAttempts = 5;

} // namespace

Task<> TitleLogin::Login() {
    m_Deps.saves.Load();
    m_LoginResult = {};
    m_SaveTrouble = m_Deps.saveFile.trouble();
    // Files set aside at an earlier start, whose player was killed or quit before choosing, leave no save but the
    // identity: a login now would begin a new player in place of the one that can still be recovered.
    if (m_SaveTrouble == SaveFileTrouble::None && !m_Deps.saveFile.HasFile() && m_Deps.identity.Load())
        m_SaveTrouble = SaveFileTrouble::SetAside;
    // Without a record, a login would begin a new player before the player could choose to recover the old one.
    const bool isLost = m_SaveTrouble == SaveFileTrouble::SetAside && !m_Deps.saveFile.Load(false);
    if (isLost || m_SaveTrouble == SaveFileTrouble::Newer) co_return;
    // Before the logins, or a new player's would take the place of the account that is still to be deleted.
    if (co_await m_Deps.server.SettleDeletion()) m_Deps.saves.Save();
    if (!co_await CheckMigration()) co_await LoginWithStoredIds();
}

Task<bool> TitleLogin::CheckMigration() {
    if (serverData().migrationState == ServerData::MigrationState::None) co_return false;

    const AccountKeeper::Snapshot before = m_Deps.account.TakeSnapshot();
    // The check signs in as another player, whatever comes of it.
    m_Deps.server.Logout();
    const auto check =
        co_await m_Deps.server.LoginCheck(serverData().migrationPlayerId, serverData().migrationDeviceId);
    if (check.resultCode != ResultCode::OK) {
        // Without a definite answer the account may have moved here, and these ids are the only key to it.
        if (check.isOk() || check.isRefused()) {
            m_Deps.server.ResetMigrationData();
            m_Deps.saves.Save();
        }
        co_return false;
    }

    const std::optional<UserDataDelivery> copy = co_await LoadCopy(before);
    if (!copy || !m_Deps.account.Adopt(*copy, before)) co_return false;
    m_Deps.saves.Load();
    co_return true;
}

Task<std::optional<UserDataDelivery>> TitleLogin::LoadCopy(AccountKeeper::Snapshot before) {
    const auto loaded = co_await m_Deps.server.LoadUserData();
    if (loaded.isOk() && loaded.result && loaded.result->userData) co_return loaded.result->userData;
    m_Deps.account.Restore(before);
    co_return std::nullopt;
}

Task<> TitleLogin::LoginWithStoredIds() {
    const AccountKeeper::Snapshot before = m_Deps.account.TakeSnapshot();
    m_LoginResult = co_await m_Deps.server.Login();
    const bool isTakenOver = m_LoginResult.isTakenAway();
    for (int attempt = 1; attempt < MostLoginAttempts && m_LoginResult.resultCode == ResultCode::Reset; ++attempt)
        m_LoginResult = co_await m_Deps.server.Login();

    bool isWritten = true;
    if (isTakenOver) {
        isWritten = m_Deps.account.StartOver(before);
        m_Deps.saves.Load();
    } else if (m_LoginResult.resultCode == ResultCode::Create) {
        // A kill before the save would otherwise leave an identity without a save, which looks like a lost game.
        isWritten = SaveCreatedAccount(before);
        if (isWritten) m_Deps.server.KeepIdentity();
    }
    if (!isWritten) m_LoginResult.resultCode = ResultCode::NG;
}

// With its id in memory only, an account that is handed over would live on here after a kill.
bool TitleLogin::SaveCreatedAccount(const AccountKeeper::Snapshot& before) {
    // Merely opening the title must not overwrite a save that may yet be rescued.
    const bool isUnreadable = !m_Deps.saveFile.Load(false) && m_Deps.saveFile.HasFile();
    return isUnreadable || m_Deps.account.Keep(before);
}

Task<> TitleLogin::UpdateServerUserData() {
    if (m_LoginResult.resultCode == ResultCode::NG) co_return;

    const std::string language = m_Deps.strings.locale();
    if (std::exchange(serverData().termConfirmLanguage, language) != language && !m_Deps.saves.Save()) {
        // The next scene would take the save error away unread.
        co_await WaitWhile([this] { return m_Deps.modals.isReserved() || m_Deps.modals.hasActive(); });
    }
    if (m_LoginResult.userData(UserDataKey::TermLanguage) != language) co_await m_Deps.server.UpdateData();
}

const std::string& TitleLogin::playerId() const {
    return serverData().playerId;
}

bool TitleLogin::isDeletingAccount() const {
    return serverData().deleteAccountState == ServerData::DeleteAccountState::Running;
}

bool TitleLogin::hasConfirmedTerms() const {
    return !serverData().termConfirmLanguage.empty();
}

ServerData& TitleLogin::serverData() const {
    return *m_Deps.server.serverData();
}

} // namespace Orlep
