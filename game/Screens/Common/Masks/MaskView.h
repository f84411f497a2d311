#pragma once

#include "engine/Scene/Animator.h"
#include "engine/Scene/Component.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// Blocks with its node "MaskBase", and plays "MoveIn" and "MoveOut" if its layout has states.
class MaskView final : public Component {
public:
    explicit MaskView(Node& node) : Component(node) {}

    void Show(bool isOn) {
        if (m_MaskBase.activeSelf() == isOn) return;
        m_MaskBase.SetActive(isOn);
        if (Animator* animator = node().Get<Animator>()) animator->Play(isOn ? "MoveIn" : "MoveOut");
    }

private:
    Node& m_MaskBase = BindNode("MaskBase");
};

} // namespace Orlep
