#include "game/Screens/Account/Message/MigrationMessage.h"

#include "game/Screens/Account/Message/MigrationMessagePresenter.h"

namespace Orlep {

MigrationMessage::MigrationMessage(Deps deps)
    : ModalBase(deps.context, ModalIndex::MigrationMessage, deps.presenter), m_Deps(deps) {
    Listen(closeOrBack(m_Deps.presenter.onClose()), [this] { CommonOnClose(SoundNameKeys::seCancel); });
    Listen(m_Deps.presenter.onOK(), [this] { CommonOnClose(SoundNameKeys::seClick); });
}

Task<> MigrationMessage::Begin() {
    return m_Deps.presenter.Open(m_Deps.repository.header(), m_Deps.repository.message());
}

// The pop comes first, so that a listener's own pop takes the dialog beneath.
void MigrationMessage::CommonOnClose(std::string_view seName) {
    audio().PlaySE(seName);
    modals().Pop();
    m_OnClose.Publish(m_Deps.repository.fromIndex());
}

} // namespace Orlep
