#pragma once

#include <span>
#include <vector>

namespace Platform {

/// Turns interleaved stereo down wherever its sum would reach full scale, and leaves it alone elsewhere. It looks a
/// couple of milliseconds ahead, so the gain glides down before a peak rather than jumping at it, and it comes back up
/// slowly, so a pile-up of voices is heard as a little quieter, not as a click or a pump. Both channels share one gain.
class PeakLimiter {
public:
    /// The highest level that leaves it, a little under full scale.
    static constexpr float Ceiling = 0.97f;

    explicit PeakLimiter(int sampleRate);

    /// In place. What comes out is what went in `latency()` frames earlier.
    void Process(std::span<float> samples);

    int latency() const { return static_cast<int>(m_Needed.size()) - 1; }

private:
    std::vector<float> m_Frames;   ///< The last frames that came in, two samples each.
    std::vector<float> m_Needed;   ///< The gain that each of them needs.
    std::vector<float> m_Envelope; ///< The gain after the release, over the same frames.
    std::size_t m_Next = 0;
    double m_Released = 1; ///< In double, since a float would stall short of 1 as it creeps up.
    double m_ReleaseStep;
};

} // namespace Platform
