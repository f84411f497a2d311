/*
 * Settles the trouble that Login left in m_SaveTrouble. SettleSaveTrouble picks the path,
 * OfferRecovery repeats its question until a recovery succeeds or the player declines, and Recover
 * signs in and takes the copy over. Login must have run before, since it sets the trouble and
 * holds back its own login when the record is lost.
 */
#include "engine/Services/IApplication.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Data/ModalIndex.h"
#include "game/Save/IConfirmRepository.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Screens/Title/Page/TitleLogin.h"
#include "game/Server/IServerController.h"
#include "game/Server/IdentityFile.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {

using namespace Engine;

namespace {

using ResultCode = LoginApi::Result::ResultCode;

constexpr bool Question = true;
constexpr bool Notice = false;

} // namespace

Task<bool> TitleLogin::SettleSaveTrouble() {
    // Cleared before the first wait, so hasSaveTrouble turns false at once and a second call
    // returns true without asking again.
    switch (std::exchange(m_SaveTrouble, SaveFileTrouble::None)) {
    case SaveFileTrouble::None: co_return true;
    case SaveFileTrouble::Newer:
        co_await Ask("STR_SAVEDATA_NEWER_TITLE", "STR_SAVEDATA_NEWER_DESC", Notice);
        m_Deps.application.Quit();
        co_return false;
    case SaveFileTrouble::SetAside:
        // With older files set aside, Login skips its login only when this load fails, so here a
        // notice is enough.
        if (m_Deps.saveFile.Load(false)) {
            co_await Ask("STR_SAVEDATA_UNREADABLE_TITLE", "STR_SAVEDATA_BACKUP_DESC", Notice);
        } else {
            co_await OfferRecovery();
        }
        co_return true;
    }
    co_return true;
}

Task<> TitleLogin::OfferRecovery() {
    const std::optional<DeviceIdentity> identity = m_Deps.identity.Load();
    if (!identity) {
        co_await Ask("STR_SAVEDATA_UNREADABLE_TITLE", "STR_SAVEDATA_NEW_GAME_DESC", Notice);
        co_return co_await LoginWithStoredIds();
    }
    bool isWanted = co_await Ask("STR_SAVEDATA_UNREADABLE_TITLE", "STR_SAVEDATA_RECOVER_DESC", Question);
    while (isWanted) {
        if (co_await Recover(*identity)) co_return;
        isWanted = co_await Ask("STR_SAVEDATA_RECOVER_ERROR_TITLE", "STR_SAVEDATA_RECOVER_ERROR_DESC", Question);
    }
    co_await LoginWithStoredIds();
}

Task<bool> TitleLogin::Recover(DeviceIdentity identity) {
    // LoginCheck signs in as that player, so the state to go back to must be taken first.
    const AccountKeeper::Snapshot before = m_Deps.account.TakeSnapshot();
    const auto check = co_await m_Deps.server.LoginCheck(identity.playerId, identity.deviceSecret);
    if (check.resultCode != ResultCode::OK) {
        m_Deps.account.Restore(before);
        co_return false;
    }
    // When LoadCopy returns nothing it has already restored the account, so no Restore is needed
    // here.
    const std::optional<UserDataDelivery> copy = co_await LoadCopy(before);
    if (!copy || !m_Deps.account.Recover(*copy, before)) co_return false;
    m_Deps.saves.Load();
    // UpdateServerUserData reads this result, and the empty one left by Login would lack this
    // player's data.
    m_LoginResult = check;
    co_return true;
}

Task<bool> TitleLogin::Ask(std::string_view title, std::string_view text, bool isQuestion) {
    // Shared, because the callback may be held beyond the end of this coroutine. It stays false
    // unless the Yes handler runs.
    const auto isYes = std::make_shared<bool>(false);
    const auto yes = [isYes] { *isYes = true; };
    m_Deps.confirm.Set(m_Deps.localize.GetEntry("UI", title), m_Deps.localize.GetEntry("UI", text), yes,
                       isQuestion ? std::function<void()>([] {}) : std::function<void()>());
    m_Deps.modals.Push(ModalIndex::Confirm);
    // A pushed dialog may be only reserved at first, so both states are waited out.
    co_await WaitWhile([this] { return m_Deps.modals.isReserved() || m_Deps.modals.hasActive(); });
    co_return *isYes;
}

} // namespace Orlep
