#pragma once

#include "engine/Scene/Tween.h"

namespace Orlep::Puzzle {

/// Swells an icon for a moment. A pop during a pop starts afresh.
class IconPop {
public:
    IconPop(Engine::Node& icon, float peak) : m_Icon(icon), m_DefaultScale(icon.scale()), m_Peak(peak) {}

    void Play() {
        m_Tween.Kill();
        m_Icon.SetScale(m_DefaultScale);
        m_Tween = Engine::Tweens::Scale(m_Icon, m_DefaultScale * m_Peak, SwellSeconds)
                      .SetEase(Engine::Ease::Linear)
                      .SetLoops(2, Engine::LoopMode::Mirror);
    }

private:
    static constexpr float SwellSeconds = 0.1f;

    Engine::Node& m_Icon;
    Engine::Vec2 m_DefaultScale;
    float m_Peak;
    Engine::Tween m_Tween;
};

} // namespace Orlep::Puzzle
