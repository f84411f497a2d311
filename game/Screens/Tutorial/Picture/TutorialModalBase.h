#pragma once

#include "game/Data/ITutorialManager.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Tutorial/Picture/TutorialModalPresenterBase.h"

namespace Orlep {

/// The picture tutorial: shows the view that the manager names, and tells the manager when it has closed.
class TutorialModalBase final : public ModalBase {
public:
    TutorialModalBase(const ScreenContext& context, ITutorialModalPresenterBase& presenter, ITutorialManager& tutorials)
        : ModalBase(context, ModalIndex::TutorialModalBase, presenter), m_Presenter(presenter), m_Tutorials(tutorials) {
        Listen(presenter.onClick(), [this] {
            PlayClick();
            modals().Pop();
        });
    }

    Task<> Begin() override {
        co_await m_Presenter.Open(m_Tutorials.viewName());
        audio().PlaySE(SoundNameKeys::seViewModal);
    }

    Task<> Close() override {
        co_await m_Presenter.Close();
        m_Tutorials.NotifyCloseModal();
    }

private:
    ITutorialModalPresenterBase& m_Presenter;
    ITutorialManager& m_Tutorials;
};

} // namespace Orlep
