#pragma once

#include "engine/Ui/Text.h"

namespace Orlep {

/// Reveals a text one character at a time, and never more than one in a frame.
class Typewriter {
public:
    static constexpr float s_ViewSpeed = 0.05F;

    explicit Typewriter(Engine::Text& text, float secondsPerCharacter = s_ViewSpeed)
        : m_Text(text), m_SecondsPerCharacter(secondsPerCharacter) {}

    bool isComplete() const { return m_Text.visibleCharacters() == m_Text.characterCount(); }

    void Start(std::string line) {
        m_Text.SetText(std::move(line));
        m_Text.SetVisibleCharacters(0);
        m_Timer = 0;
    }

    void Advance(float seconds) {
        if (isComplete()) return;
        m_Timer += seconds;
        if (m_Timer < m_SecondsPerCharacter) return;
        m_Timer = 0;
        m_Text.SetVisibleCharacters(m_Text.visibleCharacters() + 1);
    }

    /// Shows the rest at once. True if nothing was left to show.
    bool Complete() {
        const bool wasComplete = isComplete();
        m_Text.SetVisibleCharacters(Engine::Text::AllCharacters);
        return wasComplete;
    }

private:
    Engine::Text& m_Text;
    float m_SecondsPerCharacter;
    float m_Timer = 0;
};

} // namespace Orlep
