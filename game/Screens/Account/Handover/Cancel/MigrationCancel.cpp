/*
 * Withdraws a handover code at the server. Both dialogs close before the call, and the outcome
 * then decides between a retry, giving up the account and simply ending the handover.
 */
#include "game/Screens/Account/Handover/Cancel/MigrationCancel.h"

#include "game/Save/AccountKeeper.h"
#include "game/Screens/Account/QuestionPresenter.h"

namespace Orlep {

MigrationCancel::MigrationCancel(const MigrationContext& context, MigrationCancelPresenter& presenter)
    : MigrationModal(context, ModalIndex::MigrationCancel, presenter) {
    Listen(presenter.onClose(), [this] { Dismiss(); });
    Listen(presenter.onYes(), [this] {
        PlayClick();
        modals().Pop();
        modals().Pop(); // The code beneath.
        return CancelProc();
    });
    Listen(onMessageClosed(), [this] { OnMessageClosed(); });
}

Task<> MigrationCancel::CancelProc() {
    co_await RaiseNetworkMask();
    const auto outcome = co_await server().CancelMigration();
    networkMask().Off();

    // Set before the message is shown, because OnMessageClosed reads it to choose the way on. An
    // answer without a result counts as a failed call.
    m_IsRetry = !outcome.isOk() || !outcome.result;
    if (m_IsRetry) {
        CallErrorModal(outcome);
    } else if (Answered(outcome, CancelMigrationResultCode::MigrationCompleted)) {
        CallErrorModal(outcome);
        account().GiveUp();
    } else {
        EndHandover();
    }
}

void MigrationCancel::OnMessageClosed() {
    if (m_IsRetry) {
        // The code dialog was popped before the call, so it has to be pushed again.
        modals().Push(ModalIndex::MigrationTransfer);
    } else {
        EndHandoverAtSplash();
    }
}

} // namespace Orlep
