#pragma once

#include "engine/Services/IVibrator.h"

#include <vector>

namespace Platform {

/// A desktop has nothing to shake: this only counts, and remembers the last vibration.
class LocalVibrator : public Engine::IVibrator {
public:
    void Vibrate(std::int64_t milliseconds) override { VibratePattern(std::vector<std::int64_t>{0, milliseconds}); }
    void VibratePattern(std::span<const std::int64_t> milliseconds) override {
        m_LastPattern.assign(milliseconds.begin(), milliseconds.end());
        ++m_Count;
    }

    int count() const { return m_Count; }

    /// A single pulse reads as {0, its length}.
    const std::vector<std::int64_t>& lastPattern() const { return m_LastPattern; }

private:
    int m_Count = 0;
    std::vector<std::int64_t> m_LastPattern;
};

} // namespace Platform
