/*
 * Asks on the title page whether to leave the application; confirming calls Quit at once, closing
 * dismisses the dialog.
 */
#pragma once

#include "engine/Services/IApplication.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Settings/Quit/QuitPresenter.h"

namespace Orlep {

/// What the back key asks on the title page.
class QuitModal final : public ModalBase {
public:
    QuitModal(const ScreenContext& context, IQuitPresenter& presenter, IApplication& application)
        : ModalBase(context, ModalIndex::Quit, presenter), m_Presenter(presenter) {
        DismissOn(presenter.onClose());
        Listen(presenter.onQuit(), [&application] { application.Quit(); });
    }

    // Picks the layout here, since the shared presenter has no default and its plain Open()
    // throws.
    Task<> Begin() override { return m_Presenter.Open("AndroidBackView"); }

private:
    IQuitPresenter& m_Presenter;
};

} // namespace Orlep
