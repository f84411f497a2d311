#include "game/Screens/Common/Confirm/ConfirmModal.h"

#include "game/Screens/Common/Confirm/ConfirmPresenter.h"

namespace Orlep {

ConfirmModal::ConfirmModal(Deps deps) : ModalBase(deps.context, ModalIndex::Confirm, deps.presenter), m_Deps(deps) {
    Listen(m_Deps.presenter.selectConfirm(), [this](bool isYes) { Answer(isYes); });
    Listen(onBack(), [this] { Answer(false); });
}

Task<> ConfirmModal::Begin() {
    // Openers set the message and push in one frame, and the last message of that frame is the one answered, so it
    // is the one shown.
    co_await NextFrame();
    m_Deps.presenter.Set(m_Deps.repository.Get());
    co_await m_Deps.presenter.Open();
}

void ConfirmModal::Answer(bool isYes) {
    // A copy, since the action may put another message in the repository.
    const ConfirmInfo info = m_Deps.repository.Get();
    audio().PlaySE(isYes ? SoundNameKeys::seClick : SoundNameKeys::seCancel);
    if (const auto& action = isYes ? info.yesCallback : info.noCallback) action();
    m_Deps.repository.Reset();
    modals().Pop();
}

} // namespace Orlep
