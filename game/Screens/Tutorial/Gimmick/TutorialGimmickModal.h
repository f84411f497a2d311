#pragma once

#include "game/Data/ITutorialManager.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Tutorial/Gimmick/TutorialGimmickPresenter.h"

namespace Orlep {

/// Introduces a stage's new obstacle, or the coins of the first bonus stage. It does not tell the manager when it
/// closes, so a stage's own tutorial goes on afterwards.
class TutorialGimmickModal final : public ModalBase {
public:
    TutorialGimmickModal(const ScreenContext& context, ITutorialGimmickPresenter& presenter,
                         ITutorialManager& tutorials)
        : ModalBase(context, ModalIndex::TutorialGimmick, presenter), m_Presenter(presenter), m_Tutorials(tutorials) {
        Listen(presenter.onClose(), [this] {
            PlayClick();
            modals().Pop();
        });
    }

    Task<> Begin() override { return m_Presenter.Open(m_Tutorials.viewName()); }

private:
    ITutorialGimmickPresenter& m_Presenter;
    ITutorialManager& m_Tutorials;
};

} // namespace Orlep
