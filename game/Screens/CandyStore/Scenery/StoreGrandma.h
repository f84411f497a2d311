#pragma once

#include "engine/Scene/Pointer.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

/// The grandmother behind her counter. A tap startles her; left alone, she takes a sip of tea every few idle loops.
class StoreGrandma final : public Component, public IPointerHandler {
public:
    explicit StoreGrandma(Node& node);

private:
    void OnPointerClick(const PointerEvent&) override { m_Animator.SetTrigger("PlayBikkuri"); }
    void OnIdleEnter();
    void OnIdleUpdate(float normalizedTime);

    Animator& m_Animator = Bind<Animator>();
    int m_MinLoops = node().param<int>("minLoops", 2);
    int m_MaxLoops = node().param<int>("maxLoops", 5);
    int m_LoopLeft = 0;
    int m_LastLoop = 0;
};

} // namespace Orlep
