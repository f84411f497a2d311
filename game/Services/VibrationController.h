#pragma once

namespace Engine {
class FrameLoop;
class IPreferences;
class IVibrator;
} // namespace Engine

namespace Orlep {

/// Short vibrations for what happens on the board, if the player wants them.
class VibrationController {
public:
    enum class HapticType { Light, Medium, Heavy, Success, Warning, Failure };

    VibrationController(const Engine::FrameLoop& loop, Engine::IPreferences& preferences, Engine::IVibrator& vibrator)
        : m_Loop(loop), m_Preferences(preferences), m_Vibrator(vibrator) {}

    /// Dropped when it follows the last one closely, so that a chain of items does not become one long buzz.
    void Play(HapticType type);

    /// The player's switch, kept across runs. It is on unless it was switched off.
    bool isEnabled() const;
    void SetEnabled(bool enabled);

private:
    const Engine::FrameLoop& m_Loop;
    Engine::IPreferences& m_Preferences;
    Engine::IVibrator& m_Vibrator;
    double m_LastPlayTime = 0;
};

} // namespace Orlep
