/*
 * Leads the player through two questions before the deletion: the option leads to the caution, and
 * the caution to the input dialog. Both share one base class and differ only in their presenter
 * and in the dialog that follows.
 */
#pragma once

#include "game/Screens/Account/QuestionPresenter.h"
#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

/// A question on the way to a deletion. Yes puts the next dialog in its place, above the settings.
class DeleteAccountQuestion : public ModalBase {
protected:
    DeleteAccountQuestion(const ScreenContext& context, IQuestionPresenter& presenter, ModalIndex self, ModalIndex next)
        : ModalBase(context, self, presenter) {
        DismissOn(presenter.onClose());
        Listen(presenter.onYes(), [this, next] {
            PlayClick();
            // Popping first keeps the stack at the same depth. DeleteAccountInput relies on this:
            // it pops itself and then the settings directly beneath.
            modals().Pop();
            modals().Push(next);
        });
    }
};

class DeleteAccountOption final : public DeleteAccountQuestion {
public:
    DeleteAccountOption(const ScreenContext& context, DeleteAccountOptionPresenter& presenter)
        : DeleteAccountQuestion(context, presenter, ModalIndex::DeleteAccountOption, ModalIndex::DeleteAccountCaution) {
    }
};

class DeleteAccountCaution final : public DeleteAccountQuestion {
public:
    DeleteAccountCaution(const ScreenContext& context, DeleteAccountCautionPresenter& presenter)
        : DeleteAccountQuestion(context, presenter, ModalIndex::DeleteAccountCaution, ModalIndex::DeleteAccountInput) {}
};

} // namespace Orlep
