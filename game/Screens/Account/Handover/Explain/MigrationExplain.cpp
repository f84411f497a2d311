#include "game/Screens/Account/Handover/Explain/MigrationExplain.h"

#include "game/Data/ServerData.h"
#include "game/Screens/Account/QuestionPresenter.h"

namespace Orlep {

MigrationExplain::MigrationExplain(const MigrationContext& context, MigrationExplainPresenter& presenter,
                                   IMigrationTransferRepository& transferRepository)
    : MigrationModal(context, ModalIndex::MigrationExplain, presenter), m_TransferRepository(transferRepository) {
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

    // The new device gets the back end's copy of the player, so that must be up to date. Its verdict does not matter,
    // but an upload sets aside only a few refused records and leaves the rest for the next: each sets aside at least
    // one, so the records run out.
    auto upload = co_await server().ProcessLog();
    while (upload.isOk() && upload.result && upload.result->resultCode == ProcessLogResultCode::RuleBroken)
        upload = co_await server().ProcessLog();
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

} // namespace Orlep
