/*
 * Gives each yes-or-no dialog of the account a presenter type of its own over one shared view
 * class. The base relays the yes and passes the layout's name on, and each final class does no
 * more than fix that name.
 */
#pragma once

#include "game/Screens/Account/QuestionView.h"
#include "game/Screens/Common/ClosablePresenter.h"

namespace Orlep {

class IQuestionPresenter : public IClosablePresenter {
public:
    virtual Stream<> onYes() = 0;
};

/// The presenters of the account's yes-or-no dialogs differ only in their layout.
class QuestionPresenter : public ClosablePresenter<QuestionView, IQuestionPresenter> {
public:
    Stream<> onYes() override { return Relay(&QuestionView::onYes); }

protected:
    // Protected, so that a layout is chosen by deriving a class and not by whoever creates the
    // presenter.
    QuestionPresenter(FrameLoop& loop, IViewLoader& loader, std::string viewAssetName)
        : ClosablePresenter(loop, loader, std::move(viewAssetName), AfterClose::Keep) {}
};

// A type of its own lets the container tell this presenter from its siblings, which are likewise
// added by class and not by their common interface.
class MigrationExplainPresenter final : public QuestionPresenter {
public:
    MigrationExplainPresenter(FrameLoop& loop, IViewLoader& loader)
        : QuestionPresenter(loop, loader, "MigrationExplainView") {}
};

class MigrationCancelPresenter final : public QuestionPresenter {
public:
    MigrationCancelPresenter(FrameLoop& loop, IViewLoader& loader)
        : QuestionPresenter(loop, loader, "MigrationCancelView") {}
};

class DeleteAccountOptionPresenter final : public QuestionPresenter {
public:
    DeleteAccountOptionPresenter(FrameLoop& loop, IViewLoader& loader)
        : QuestionPresenter(loop, loader, "DeleteAccount01View") {}
};

class DeleteAccountCautionPresenter final : public QuestionPresenter {
public:
    DeleteAccountCautionPresenter(FrameLoop& loop, IViewLoader& loader)
        : QuestionPresenter(loop, loader, "DeleteAccount02View") {}
};

} // namespace Orlep
