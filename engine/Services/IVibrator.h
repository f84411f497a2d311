#pragma once

#include <cstdint>
#include <span>

namespace Engine {

class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual void Vibrate(std::int64_t milliseconds) = 0;

    /// Plays alternating off and on times once, starting with an off time.
    virtual void VibratePattern(std::span<const std::int64_t> milliseconds) = 0;
};

} // namespace Engine
