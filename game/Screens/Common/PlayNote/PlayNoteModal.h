/*
 * Turns the view's answer, true for OK, into a sound, a pop of the dialog and an event for outside
 * listeners. Nothing here listens to onBack, which is why the back key has no effect.
 */
#pragma once

#include "game/Screens/Common/IPlayNoteModal.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Common/PlayNote/PlayNotePresenter.h"

namespace Orlep {

/// Advises taking breaks. The back key leaves it open.
class PlayNoteModal final : public ModalBase, public IPlayNoteModal {
public:
    PlayNoteModal(const ScreenContext& context, IPlayNotePresenter& presenter)
        : ModalBase(context, ModalIndex::PlayNote, presenter) {
        Listen(presenter.onClose(), [this](bool isOk) {
            audio().PlaySE(isOk ? SoundNameKeys::seClick : SoundNameKeys::seCancel);
            // Popped before the answer is published, so a listener that pushes another dialog does
            // so after this pop.
            modals().Pop();
            m_OnClose.Publish(isOk);
        });
    }

    Stream<bool> onClose() const override { return m_OnClose; }

private:
    Subject<bool> m_OnClose;
};

} // namespace Orlep
