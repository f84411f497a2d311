/*
 * Counts idle loops of the animation and triggers the tea when a random number of them is used up.
 */
#include "game/Screens/CandyStore/Scenery/StoreGrandma.h"

#include "engine/Scene/World.h"

namespace Orlep {

StoreGrandma::StoreGrandma(Node& node) : Component(node) {
    m_Animator.AddBehaviour(
        "Idle", {.onEnter = [this] { OnIdleEnter(); }, .onUpdate = [this](float time) { OnIdleUpdate(time); }});
}

void StoreGrandma::OnIdleEnter() {
    m_LoopLeft = world().random().Range(m_MinLoops, m_MaxLoops + 1);
    m_LastLoop = static_cast<int>(m_Animator.normalizedTime());
}

void StoreGrandma::OnIdleUpdate(float normalizedTime) {
    const int loop = static_cast<int>(normalizedTime);
    // The whole part of the time is the loop number, so going from 1.98 to 2.01 counts one loop.
    if (std::exchange(m_LastLoop, loop) == loop) return;
    if (--m_LoopLeft <= 0) m_Animator.SetTrigger("PlayOcha");
}

} // namespace Orlep
