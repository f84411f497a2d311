/*
 * Plays a fever's banner: Play slides it in and starts the timed words, UpdateGauge fills the bar,
 * and Finish slides it out. The words' delay belongs to a task group, so that a restart can drop
 * it.
 */
#pragma once

#include "engine/Scene/Emitter.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

/// A fever's banner. Its words go after a while; its icon and its gauge stay to the end.
class FeverView final : public Component {
public:
    explicit FeverView(Node& node) : Component(node) {}

    void Play() {
        m_Icon.SetActive(true);
        m_Animator.Play("MoveIn");
        m_Particle.Play();
        // If a fever restarted after 3 of the 5 seconds, the earlier delay would otherwise hide
        // the new words 2 seconds in.
        m_Showing.Clear();
        ShowInformation(m_Showing).Forget();
    }
    void Finish() {
        m_Information.SetActive(false);
        m_Animator.Play("MoveOut");
    }
    void UpdateGauge(float gauge) { m_Gauge.SetFillAmount(gauge); }

private:
    static constexpr Seconds InformationTime = 5s;

    Task<> ShowInformation(TaskGroup& showing) {
        m_Information.SetActive(true);
        co_await showing.Delay(InformationTime);
        m_Information.SetActive(false);
    }

    Animator& m_Animator = Bind<Animator>();
    Node& m_Information = BindNode("FeverInformation");
    Node& m_Icon = BindNode("FeverIcon");
    Emitter& m_Particle = Bind<Emitter>("FeverParticle");
    Image& m_Gauge = Bind<Image>("FeverGauge/Fill");
    TaskGroup m_Showing{*this};
};

} // namespace Orlep
