/*
 * Ties a dialog's opening and closing to the mask that all dialogs share. Open counts the dialog
 * in, and ReleaseMask counts it out on Close or destruction, with m_IsCounted keeping the two in
 * balance.
 */
#include "framework/UI/ModalViewBase.h"

#include "engine/Scene/World.h"
#include "framework/UI/ModalMaskController.h"

namespace Corvane {

ModalViewBase::ModalViewBase(Node& node)
    : ViewBase(node), m_ModalMaskController(world().service<ModalMaskController>()) {
    node.SetSortingGroup(true);
}

Task<> ModalViewBase::Open() {
    Trace("Open Modal view : ", "OPEN_MODAL_VIEW");
    // Counted once however often Open is called, and before the shade is chosen: the first dialog
    // sees 1 and stays unshaded, the second sees 2.
    if (!std::exchange(m_IsCounted, true)) m_ModalMaskController->CountView();
    node().MoveToFront();
    // The shared mask lies behind all dialogs, so one that opens over another shades that one itself.
    if (Node* shade = node().Find("Dialog/Shade")) shade->SetActive(m_ModalMaskController->modalCounter() > 1);
    const Task<> opening = ViewBase::Open();
    return WhenAll(opening, m_ModalMaskController->Open());
}

Task<> ModalViewBase::Close() {
    Trace("Close Modal view : ", "CLOSE_MODAL_VIEW");
    const Task<> closing = ViewBase::Close();
    return WhenAll(closing, ReleaseMask());
}

void ModalViewBase::OnDestroy() {
    if (m_IsCounted) ReleaseMask().Forget();
}

Task<> ModalViewBase::ReleaseMask() {
    if (!m_ModalMaskController) return {};
    // Uncounted before CheckClose, which closes the mask only when the count is below 1.
    if (std::exchange(m_IsCounted, false)) m_ModalMaskController->UncountView();
    return m_ModalMaskController->CheckClose();
}

} // namespace Corvane
