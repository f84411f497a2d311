#pragma once

#include <span>
#include <vector>

namespace Platform {

/// Turns interleaved stereo down wherever its sum would pass the ceiling, and leaves it alone elsewhere. It looks a
/// couple of milliseconds ahead, so the gain glides down before a peak rather than jumping at it, and it comes back up
/// slowly, so a pile-up of voices is heard as a little quieter, not as a click or a pump. Both channels share one gain.
/// It watches the peaks between samples too, as eight times the rate would show them, since a converter that draws
/// the wave between the samples reaches them.
class PeakLimiter {
public:
    /// The highest level that leaves it, -1 dB, between samples too.
    static constexpr float Ceiling = 0.89f;
    /// Frames on either side of a point between two samples that its value is drawn from.
    static constexpr int Reach = 10;

    explicit PeakLimiter(int sampleRate);

    /// In place. What comes out is what went in `latency()` frames earlier.
    void Process(std::span<float> samples);

    int latency() const { return static_cast<int>(m_Needed.size()) - 1 + Reach; }

private:
    /// The highest level of the frame in the middle of the recent ones, and between it and its neighbours.
    float PeakAtMiddle();

    std::vector<float> m_Recent;               ///< The last 2 * Reach frames, oldest first.
    std::vector<std::vector<float>> m_Between; ///< For each point between two frames, a weight for each of them.
    float m_PeakBefore = 0;                    ///< Between the middle frame and the one before it.
    float m_Spread = 1;                        ///< The largest sum of the weights of a point, each taken as positive.
    std::vector<float> m_Frames;               ///< The last frames that came in, two samples each.
    std::vector<float> m_Needed;               ///< The gain that each of them needs.
    std::vector<float> m_Envelope;             ///< The gain after the release, over the same frames.
    std::size_t m_Next = 0;
    int m_Lowered = 0; ///< How many of the needed gains are under full.
    int m_Eased = 0;   ///< How many of the envelope's are.
    /// Frames in a row of silence in and no gain held back: once they outlast every frame kept, silence leaves as it
    /// came and changes nothing, so it is let through without a look.
    std::size_t m_SilentFrames = 0;
    double m_Released = 1; ///< In double, since a float would stall short of 1 as it creeps up.
    double m_ReleaseStep;
};

} // namespace Platform
