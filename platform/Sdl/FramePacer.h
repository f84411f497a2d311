#pragma once

#include <chrono>

namespace Platform {

/// Holds the frame loop to sixty frames a second of real time. Once the player has left the game alone for a while,
/// and nothing that answers the player still moves (`Hold`), frames come at a lower rate, which costs far less where
/// only decoration moves, and input brings the full rate back at once. Each frame is told the real time since the
/// last, so an animation lasts as long at either rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration FrameTime = std::chrono::nanoseconds{1'000'000'000 / 60};
    /// At rest only decoration moves, and each frame costs the stand-in for a graphics card about the same whatever
    /// it shows: five frames a second cost half of ten. Either rate shows what moves in steps; at five each step is a
    /// third longer.
    static constexpr Clock::duration RestingFrameTime = std::chrono::milliseconds{200};
    /// How long after the player's last input, or after a new scene, frames still come at the full rate: the game's
    /// answer is watched.
    static constexpr Clock::duration AnswerTime = std::chrono::seconds{5};
    /// How long after something that answers the player stops moving frames still come at the full rate, so that the
    /// next step of the same answer, a frame or two later, finds them there.
    static constexpr Clock::duration HoldTime = std::chrono::milliseconds{250};

    explicit FramePacer(Clock::time_point now = Clock::now())
        : m_LastFrame(now), m_NextFrame(now), m_LastWake(now), m_LastHold(now) {}

    /// When the next frame is due.
    Clock::time_point nextFrame() const { return m_NextFrame; }
    /// Whether frames come at the lower rate, so that input should not wait for the next one.
    bool isResting() const { return m_LastFrame - m_LastWake >= AnswerTime && m_LastFrame - m_LastHold >= HoldTime; }

    /// Begins a frame, and tells the seconds since the last. After a hitch or a stay in the background it tells less,
    /// so that the game slows down rather than jumps.
    float BeginFrame(Clock::time_point now);
    /// The player did something, or something new shows: the next frame is due at the full rate.
    void Wake(Clock::time_point now);
    /// Something that answers the player moves in this frame: the next frame is due at the full rate, and the rate
    /// falls a hold time after the last such frame, or an answer time after the last wake if that comes later.
    void Hold(Clock::time_point now);

private:
    Clock::time_point m_LastFrame;
    Clock::time_point m_NextFrame;
    Clock::time_point m_LastWake;
    Clock::time_point m_LastHold;
    Clock::duration m_Interval = FrameTime;
};

} // namespace Platform
