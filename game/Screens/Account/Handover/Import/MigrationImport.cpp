/*
 * Sends a typed code to the back end and takes over the account that comes back. RunMigration
 * raises the mask, CallUntilDeviceIdIsFree makes the calls, and Conclude sorts the outcome into an
 * adoption, an unresolved import or a refusal. The running state in serverData ties these steps
 * together: it is saved before each call, bars a second import and helps OnMessageClosed decide
 * where the handover ends.
 */
#include "game/Screens/Account/Handover/Import/MigrationImport.h"

#include "game/Save/AccountKeeper.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Screens/Account/Handover/Import/MigrationImportPresenter.h"

namespace Orlep {
namespace {

constexpr int MostAttempts = 5;

} // namespace

MigrationImport::MigrationImport(const MigrationContext& context, IMigrationImportPresenter& presenter,
                                 ISaveDataManager& saves)
    : MigrationModal(context, ModalIndex::MigrationImport, presenter), m_Saves(saves) {
    Listen(closeOrBack(presenter.onClose()), [this] {
        // Leaving is ignored while the mask is up, so the dialog is still there to receive the
        // outcome of the call.
        if (networkMask().viewMask()) return;
        PlayCancel();
        modals().Change(ModalIndex::MigrationTop);
    });
    Listen(presenter.onImport(), [this](const MigrationCodeData& code) {
        PlayClick();
        return RunMigration(code);
    });
    Listen(onMessageClosed(), [this] { OnMessageClosed(); });
}

// The code is taken by value, because the coroutine goes on using it after the caller's reference
// may be gone.
Task<> MigrationImport::RunMigration(MigrationCodeData code) {
    // Another attempt would overwrite the device id under which an earlier one may have succeeded.
    if (isImportRunning()) co_return CallErrorModal(ServerErrorCode::NG);

    co_await RaiseNetworkMask();
    const auto outcome = co_await CallUntilDeviceIdIsFree(std::move(code));
    networkMask().Off();
    if (outcome) Conclude(*outcome);
}

Task<std::optional<RunMigrationApi::Result>> MigrationImport::CallUntilDeviceIdIsFree(MigrationCodeData code) {
    for (int attempt = 1;; ++attempt) {
        if (!SaveRunningImport(code.userId)) co_return std::nullopt;
        auto outcome =
            co_await server().RunMigration(code.userId, code.password, server().serverData()->migrationDeviceId);
        // Each round draws and saves a new id. With InvalidDeviceId on calls 1 and 2 and OK on
        // call 3, the third outcome is returned; the fifth is returned whatever it says.
        if (attempt == MostAttempts || !Answered(outcome, RunMigrationResultCode::InvalidDeviceId)) co_return outcome;
    }
}

bool MigrationImport::SaveRunningImport(const std::string& userId) {
    ServerData& serverData = *server().serverData();
    serverData.migrationState = ServerData::MigrationState::Running;
    serverData.migrationPlayerId = userId;
    serverData.migrationDeviceId = server().CreateDeviceId();
    if (m_Saves.Save()) return true;

    server().ResetMigrationData();
    return false;
}

void MigrationImport::Conclude(const RunMigrationApi::Result& outcome) {
    const bool isAccepted = Answered(outcome, RunMigrationResultCode::OK);
    if (isAccepted && outcome.result->userData) return Adopt(*outcome.result->userData);

    // Perhaps only the reply was lost. The import stays running, for the title to settle.
    if (outcome.errorCode == ServerErrorCode::NG || isAccepted || (outcome.isOk() && !outcome.result))
        return CallErrorModal(ServerErrorCode::NG, std::nullopt, outcome.error);

    // What is left is a result code other than OK or an error other than NG. It counts as a
    // refusal, so the saved import is dropped.
    server().ResetMigrationData();
    CallErrorModal(outcome);
}

void MigrationImport::Adopt(const UserDataDelivery& userData) {
    if (!account().Adopt(userData, account().TakeSnapshot())) return;
    server().Logout();
    // Set before the message is shown, since OnMessageClosed reads it to choose the splash.
    m_IsMigrationCompleted = true;
    ShowMessage("STR_HANDOVER_IMPORT_SUCCESS_DESC");
}

void MigrationImport::OnMessageClosed() {
    modals().Pop();
    if (m_IsMigrationCompleted || isImportRunning()) {
        EndHandoverAtSplash();
    } else {
        EndHandover();
    }
}

bool MigrationImport::isImportRunning() const {
    return server().serverData()->migrationState == ServerData::MigrationState::Running;
}

} // namespace Orlep
