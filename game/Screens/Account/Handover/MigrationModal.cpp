/*
 * Carries what the handover dialogs share: raising the network mask, reporting through the message
 * dialog and ending the handover. Each message is stored with the index of the dialog that sent
 * it. That index comes back on closing, and onMessageClosed uses it to pick out the dialog's own
 * messages.
 */
#include "game/Screens/Account/Handover/MigrationModal.h"

namespace Orlep {

// The context is kept by reference, so it has to outlive the dialog.
MigrationModal::MigrationModal(const MigrationContext& context, ModalIndex selfIndex, IPresenter& presenter)
    : ModalBase(context.screen, selfIndex, presenter), m_Context(context) {}

Task<> MigrationModal::RaiseNetworkMask() const {
    networkMask().Setup();
    networkMask().On();
    return NextFrame();
}

void MigrationModal::CallErrorModal(ServerErrorCode errorCode, std::optional<int> resultCode,
                                    const std::optional<BackendError>& error) const {
    // Stored before the push, since the message dialog reads its text when it begins.
    m_Context.messageRepository.SetErrorText(errorCode, resultCode, error, selfIndex());
    modals().Push(ModalIndex::MigrationMessage);
}

void MigrationModal::ShowMessage(std::string_view messageKey) const {
    m_Context.messageRepository.SetText(UiText("STR_HANDOVER_TOP"), UiText(messageKey), selfIndex());
    modals().Push(ModalIndex::MigrationMessage);
}

Stream<> MigrationModal::onMessageClosed() const {
    return m_Context.message.onClose().Where([this](ScreenIndex from) { return from == selfIndex(); }).AsSignal();
}

void MigrationModal::EndHandoverAtSplash() const {
    EndHandover();
    server().Logout();
    menus().ChangeIndex(MenuIndex::Splash);
}

} // namespace Orlep
