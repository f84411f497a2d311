#pragma once

#include "engine/Ui/Text.h"

namespace Orlep {

/// Reveals a text one character at a time, and never more than one in a frame, which keeps frames at the full rate
/// meanwhile: the player reads it as it comes.
class Typewriter {
public:
    static constexpr float s_ViewSpeed = 0.05F;

    Typewriter(Engine::Text& text, Engine::FrameLoop& loop, float secondsPerCharacter = s_ViewSpeed)
        : m_Text(text), m_Loop(loop), m_SecondsPerCharacter(secondsPerCharacter) {}

    bool isComplete() const { return m_Text.visibleCharacters() == m_Text.characterCount(); }

    void Start(std::string line) {
        m_Text.SetText(std::move(line));
        m_Text.SetVisibleCharacters(0);
        m_Timer = 0;
        m_FullRate = m_Loop.HoldFullRate();
    }

    void Advance(float seconds) {
        if (isComplete()) {
            m_FullRate = {};
            return;
        }
        m_Timer += seconds;
        if (m_Timer < m_SecondsPerCharacter) return;
        m_Timer = 0;
        m_Text.SetVisibleCharacters(m_Text.visibleCharacters() + 1);
    }

    /// Shows the rest at once. True if nothing was left to show.
    bool Complete() {
        const bool wasComplete = isComplete();
        m_Text.SetVisibleCharacters(Engine::Text::AllCharacters);
        m_FullRate = {};
        return wasComplete;
    }

private:
    Engine::Text& m_Text;
    Engine::FrameLoop& m_Loop;
    float m_SecondsPerCharacter;
    float m_Timer = 0;
    Engine::FullRate m_FullRate;
};

} // namespace Orlep
