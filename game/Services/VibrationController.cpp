#include "game/Services/VibrationController.h"

#include "engine/Core/Format.h"
#include "engine/Core/FrameLoop.h"
#include "engine/Services/IPreferences.h"
#include "engine/Services/IVibrator.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Orlep {
namespace {

using HapticType = VibrationController::HapticType;

constexpr std::string_view Preference = "Vibration";
constexpr double IntervalSeconds = 0.05;
/// Frames that add up to exactly the interval must not fall short of it by rounding.
constexpr double Tolerance = 1e-6;

/// All in milliseconds. A pattern alternates off and on.
void PlayHaptic(Engine::IVibrator& vibrator, HapticType type) {
    switch (type) {
    case HapticType::Light: return vibrator.Vibrate(20);
    case HapticType::Medium: return vibrator.Vibrate(40);
    case HapticType::Heavy: return vibrator.Vibrate(80);
    case HapticType::Success: return vibrator.VibratePattern(std::to_array<std::int64_t>({0, 30, 50, 30}));
    case HapticType::Warning: return vibrator.VibratePattern(std::to_array<std::int64_t>({0, 100, 50, 100}));
    case HapticType::Failure: return vibrator.VibratePattern(std::to_array<std::int64_t>({0, 200}));
    default: return vibrator.Vibrate(50);
    }
}

} // namespace

void VibrationController::Play(HapticType type) {
    if (!isEnabled() || m_Loop.time() - m_LastPlayTime < IntervalSeconds - Tolerance) return;
    m_LastPlayTime = m_Loop.time();
    PlayHaptic(m_Vibrator, type);
}

bool VibrationController::isEnabled() const {
    const std::string stored = m_Preferences.GetString(Preference);
    return !std::ranges::equal(Engine::Trim(stored), std::string_view("false"), {},
                               [](unsigned char letter) { return std::tolower(letter); });
}

void VibrationController::SetEnabled(bool enabled) {
    m_Preferences.SetString(Preference, enabled ? "True" : "False");
}

} // namespace Orlep
