#pragma once

#include <chrono>

namespace Platform {

/// Holds the frame loop to sixty frames a second of real time. Once the player has left the game alone for a while,
/// and nothing that answers the player still moves (the window wakes the pacer for that too), frames come at a lower
/// rate, which costs far less where only decoration moves, and input brings the full rate back at once. Each frame is
/// told the real time since the last, so an animation lasts as long at either rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration FrameTime = std::chrono::nanoseconds{1'000'000'000 / 60};
    static constexpr Clock::duration RestingFrameTime = std::chrono::milliseconds{100};
    /// How long after the player's last input, or after a new scene, frames still come at the full rate: the game's
    /// answer is watched.
    static constexpr Clock::duration AnswerTime = std::chrono::seconds{5};

    explicit FramePacer(Clock::time_point now = Clock::now()) : m_LastFrame(now), m_NextFrame(now), m_LastWake(now) {}

    /// When the next frame is due.
    Clock::time_point nextFrame() const { return m_NextFrame; }
    /// Whether frames come at the lower rate, so that input should not wait for the next one.
    bool isResting() const { return m_LastFrame - m_LastWake >= AnswerTime; }

    /// Begins a frame, and tells the seconds since the last. After a hitch or a stay in the background it tells less,
    /// so that the game slows down rather than jumps.
    float BeginFrame(Clock::time_point now);
    /// The player did something, or something new shows: the next frame is due at the full rate.
    void Wake(Clock::time_point now);

private:
    Clock::time_point m_LastFrame;
    Clock::time_point m_NextFrame;
    Clock::time_point m_LastWake;
    Clock::duration m_Interval = FrameTime;
};

} // namespace Platform
