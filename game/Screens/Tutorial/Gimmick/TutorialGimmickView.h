#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

/// Introduces an obstacle with a little board on which it is cleared over and over.
class TutorialGimmickView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return m_CloseButton.onClick(); }

    Task<> Open() override {
        co_await ModalViewBase::Open();
        for (Animator* actor : m_Demo.GetAll<Animator>()) actor->SetTrigger("Loop");
    }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    Node& m_Demo = BindNode("Demo");
};

} // namespace Orlep
