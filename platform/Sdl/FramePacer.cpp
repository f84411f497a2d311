#include "platform/Sdl/FramePacer.h"

#include <algorithm>
#include <utility>

namespace Platform {

namespace {

constexpr std::chrono::duration<float> LongestFrame{0.1f};
// A frame at the lower rate may come a little late without the game slowing down.
constexpr float LateFrameShare = 1.5f;

} // namespace

float FramePacer::BeginFrame(Clock::time_point now) {
    const std::chrono::duration<float> elapsed = now - std::exchange(m_LastFrame, now);
    const std::chrono::duration<float> longest =
        std::max(LongestFrame, std::chrono::duration<float>(m_Interval) * LateFrameShare);
    m_Interval = isResting() ? RestingFrameTime : FrameTime;
    // Counting from the due time keeps the rate exact; a late frame is not made up for, and one that input brought
    // forward counts from itself.
    m_NextFrame = now < m_NextFrame ? now + m_Interval : std::max(m_NextFrame + m_Interval, now);
    return std::min(elapsed, longest).count();
}

void FramePacer::Wake(Clock::time_point now) {
    m_LastWake = now;
    Hold(now);
}

void FramePacer::Hold(Clock::time_point now) {
    m_LastHold = now;
    m_Interval = FrameTime;
    m_NextFrame = std::min(m_NextFrame, now + FrameTime);
}

} // namespace Platform
