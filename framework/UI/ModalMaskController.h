#pragma once

#include "engine/Scene/Animator.h"
#include "framework/Common/Corvane.h"

namespace Corvane {

/// The dimming mask behind all dialogs. It swallows every touch that reaches it.
class ModalMaskController final : public Component {
public:
    explicit ModalMaskController(Node& node) : Component(node) {}

    /// The dialog views that are open.
    int modalCounter() const { return m_ModalCounter; }
    void CountView() { ++m_ModalCounter; }
    void UncountView() { --m_ModalCounter; }

    Task<> Open();
    /// Closes the mask if no dialog view is open.
    Task<> CheckClose();
    /// For a dialog that lets the player look at what lies behind it.
    Task<> ForceChangeMask(bool isOn);

private:
    Animator& m_Animator = Bind<Animator>();
    Node& m_Mask = BindNode("Mask");
    TaskGroup m_Change{*this};
    int m_ModalCounter = 0;
    bool m_IsOpen = false;
};

} // namespace Corvane
