#include "platform/Sdl/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Platform {

namespace {

constexpr std::chrono::nanoseconds FrameTime{1'000'000'000 / 60};
constexpr float LongestFrameSeconds = 0.1f;

} // namespace

float FramePacer::WaitForFrame() {
    std::this_thread::sleep_until(m_NextFrame);
    const auto now = std::chrono::steady_clock::now();
    // Counting from the due time keeps the rate exact; a late frame is not made up for.
    m_NextFrame = std::max(m_NextFrame + FrameTime, now);
    const std::chrono::duration<float> elapsed = now - std::exchange(m_LastFrame, now);
    return std::min(elapsed.count(), LongestFrameSeconds);
}

} // namespace Platform
