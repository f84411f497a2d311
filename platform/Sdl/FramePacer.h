#pragma once

#include <chrono>

namespace Platform {

/// Holds the frame loop to sixty frames a second of real time.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and tells the seconds since the last. After a hitch or a stay in the
    /// background it tells less, so that the game slows down rather than jumps.
    float WaitForFrame();

private:
    std::chrono::steady_clock::time_point m_LastFrame = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point m_NextFrame = m_LastFrame;
};

} // namespace Platform
