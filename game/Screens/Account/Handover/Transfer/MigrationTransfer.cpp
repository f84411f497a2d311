/*
 * Shows an issued code and calls the back end at intervals for as long as the dialog is in front.
 * Tick starts a call, OnAliveAnswer judges its answer, and OnMessageClosed ends the handover once
 * an error has been read. m_IsWaitAlive keeps Tick to one call at a time, and m_IsAliveError stops
 * both further calls and cancelling.
 */
#include "game/Screens/Account/Handover/Transfer/MigrationTransfer.h"

#include "game/Save/AccountKeeper.h"
#include "game/Screens/Account/Handover/Transfer/MigrationTransferPresenter.h"

namespace Orlep {

MigrationTransfer::MigrationTransfer(const MigrationContext& context, IMigrationTransferPresenter& presenter,
                                     const IMigrationTransferRepository& repository)
    : MigrationModal(context, ModalIndex::MigrationTransfer, presenter),
      m_Presenter(presenter),
      m_Repository(repository) {
    Listen(Merge(presenter.onCancel(), onBack()), [this] { return CommonOnCancel(); });
    Listen(server().onFinishAliveMigration(),
           [this](const AliveMigrationApi::Result& answer) { OnAliveAnswer(answer); });
    Listen(onMessageClosed(), [this] { OnMessageClosed(); });
}

Task<> MigrationTransfer::Begin() {
    // A new showing waits the full 30 seconds before its first call and carries over no earlier
    // error.
    m_TotalDeltaTime = 0;
    m_IsWaitAlive = false;
    m_IsAliveError = false;
    m_IsResetSave = false;
    return m_Presenter.Open(m_Repository.request().codeData);
}

void MigrationTransfer::Tick(float deltaTime) {
    // Time also counts while the dialog is covered or busy. After 45 seconds beneath another
    // dialog, the first free tick makes the call at once.
    m_TotalDeltaTime += deltaTime;
    if (!IsCallAliveApi()) return;
    m_TotalDeltaTime = 0;
    // Set before the call, so that an answer arriving at once clears the flag after it was raised
    // and not before.
    m_IsWaitAlive = true;
    server().AliveMigration().Forget();
}

bool MigrationTransfer::IsCallAliveApi() const {
    const bool isBusy = m_IsWaitAlive || m_IsWaitCancel || m_IsAliveError || modals().isReserved();
    return isInFront() && !isBusy && m_TotalDeltaTime >= s_CallAliveBlankSeconds;
}

void MigrationTransfer::OnAliveAnswer(const AliveMigrationApi::Result& answer) {
    m_IsWaitAlive = false;
    // An answer that cannot be reported now comes again with the next call.
    if (!isInFront() || modals().isReserved()) return;
    if (!answer.result || answer.result->resultCode == AliveMigrationResultCode::OK) return;

    m_IsAliveError = true;
    // Remembered for OnMessageClosed: with the account gone the title must start afresh, while
    // after other errors it is enough to lift the mask.
    m_IsResetSave = answer.result->resultCode == AliveMigrationResultCode::MigrationCompleted;
    CallErrorModal(answer);
    if (m_IsResetSave) account().GiveUp();
}

void MigrationTransfer::OnMessageClosed() {
    if (!m_IsAliveError) return;
    modals().Pop();
    if (m_IsResetSave) {
        EndHandoverAtSplash();
    } else {
        EndHandover();
    }
}

Task<> MigrationTransfer::CommonOnCancel() {
    Log("migration transfer on cancel");
    // A second press during the wait finds the flag already set and is dropped.
    if (std::exchange(m_IsWaitCancel, true)) co_return;
    // The answer under way may say that there is nothing left to cancel.
    co_await WaitWhile([this] { return m_IsWaitAlive; });
    m_IsWaitCancel = false;
    if (m_IsAliveError) co_return;

    PlayCancel();
    modals().Push(ModalIndex::MigrationCancel);
}

} // namespace Orlep
