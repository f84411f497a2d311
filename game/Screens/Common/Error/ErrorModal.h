/*
 * Joins the error view to the request that names its message. The opener stores the key first,
 * then pushes the dialog.
 */
#pragma once

#include "game/Screens/Common/Error/ErrorModalPresenter.h"
#include "game/Screens/Common/IErrorModalRepository.h"
#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

/// Shows one message, chosen by its key.
class ErrorModal final : public ModalBase {
public:
    ErrorModal(const ScreenContext& context, IErrorModalPresenter& presenter, IErrorModalRepository& repository)
        : ModalBase(context, ModalIndex::Error, presenter), m_Presenter(presenter), m_Repository(repository) {
        // The button and the back action leave in the same way.
        Listen(Merge(presenter.select(), onBack()), [this] { Dismiss(); });
    }

    // The key is read as the dialog begins, not at construction, so each showing takes the current
    // request.
    Task<> Begin() override { return m_Presenter.Open(m_Repository.request().errorMessageKey); }

private:
    IErrorModalPresenter& m_Presenter;
    IErrorModalRepository& m_Repository;
};

} // namespace Orlep
