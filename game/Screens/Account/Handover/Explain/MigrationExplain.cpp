#include "game/Screens/Account/Handover/Explain/MigrationExplain.h"

#include "game/Data/ServerData.h"
#include "game/Screens/Account/QuestionPresenter.h"
#include "game/Server/ILogDataManager.h"

#include <limits>

namespace Orlep {

MigrationExplain::MigrationExplain(const MigrationContext& context, MigrationExplainPresenter& presenter,
                                   IMigrationTransferRepository& transferRepository, const ILogDataManager& actionLog)
    : MigrationModal(context, ModalIndex::MigrationExplain, presenter),
      m_TransferRepository(transferRepository),
      m_ActionLog(actionLog) {
    Listen(closeOrBack(presenter.onClose()), [this] {
        PlayCancel();
        modals().Change(ModalIndex::MigrationTop);
    });
    Listen(presenter.onYes(), [this] {
        PlayClick();
        modals().Pop();
        return PrepareTransfer();
    });
    Listen(onMessageClosed(), [this] { EndHandover(); });
}

Task<> MigrationExplain::PrepareTransfer() {
    co_await RaiseNetworkMask();

    const auto upload = co_await UploadTheWholeLog();
    if (!upload.isOk()) {
        networkMask().Off();
        co_return CallErrorModal(upload);
    }

    const auto offer = co_await server().PrepareMigration();
    networkMask().Off();
    if (!Answered(offer, PrepareMigrationResultCode::OK)) co_return CallErrorModal(offer);

    m_TransferRepository.Set({.codeData = {server().serverData()->playerId, offer.result->password.value_or("")}});
    modals().Push(ModalIndex::MigrationTransfer);
}

// The new device gets the back end's copy of the player, so that must hold every record of the log. The verdict does
// not matter, but an upload may stop short, at a failure or once it has set aside a few refused records, and past a
// malformed chunk or one from a clock set ahead it gives that chunk's verdict all the same: what the back end has yet
// to take is still in the log. Each upload that follows must leave less of it than the one before, so the records run
// out; one that leaves as much stopped at a failure again.
Task<ProcessLogApi::Result> MigrationExplain::UploadTheWholeLog() {
    size_t untakenBefore = std::numeric_limits<size_t>::max();
    while (true) {
        const auto upload = co_await server().ProcessLog();
        if (!upload.isOk()) co_return upload;
        const WireList<int> taken = upload.result ? upload.result->processedLogIdList : std::nullopt;
        const size_t untaken = m_ActionLog.CountUntaken(taken.value_or(std::vector<int>{}));
        if (untaken == 0) co_return upload;
        if (untaken >= untakenBefore) co_return {ServerErrorCode::NG};
        untakenBefore = untaken;
    }
}

} // namespace Orlep
