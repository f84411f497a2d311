/*
 * Holds the message for the confirm dialog and relays the answer from its view. Set only stores
 * the message, so it works before there is a view, and has to come before Open for the text to
 * show.
 */
#pragma once

#include "game/Screens/Common/Confirm/ConfirmModalView.h"
#include "game/Screens/Common/Presenters.h"

namespace Orlep {

class IConfirmPresenter : public IPresenter {
public:
    virtual Stream<bool> selectConfirm() = 0;
    virtual void Set(ConfirmInfo modalInfo) = 0;
};

class ConfirmPresenter final : public Presenter<ConfirmModalView, IConfirmPresenter> {
public:
    ConfirmPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "ConfirmModalView", AfterClose::Dispose) {}

    Stream<bool> selectConfirm() override { return Relay(&ConfirmModalView::selectConfirm); }
    /// Every kind shows the same buttons: a notice with no actions closes on either.
    void Set(ConfirmInfo modalInfo) override { m_ModalInfo = std::move(modalInfo); }

private:
    // Hands the stored message to the view as it is made ready.
    void Prepare(ConfirmModalView& view) override { view.Set(m_ModalInfo); }

    ConfirmInfo m_ModalInfo;
};

} // namespace Orlep
