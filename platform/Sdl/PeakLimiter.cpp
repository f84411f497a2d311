#include "platform/Sdl/PeakLimiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Platform {

namespace {

constexpr double LookAheadSeconds = 0.002;
constexpr double ReleaseSeconds = 0.2;
/// Where the release stops creeping and lets the signal through untouched, 0.001 dB below.
constexpr double Untouched = 0.9999;

} // namespace

PeakLimiter::PeakLimiter(int sampleRate) : m_ReleaseStep(1 - std::exp(-1 / (ReleaseSeconds * sampleRate))) {
    const auto frames = static_cast<std::size_t>(std::lround(LookAheadSeconds * sampleRate));
    m_Frames.assign(2 * frames, 0);
    m_Needed.assign(frames, 1);
    m_Envelope.assign(frames, 1);
}

// The gain for the frame that leaves is the mean of the envelope over the look-ahead. Every envelope value in that mean
// saw the leaving frame among the frames it held the least gain of, so none is above what that frame needs: the mean
// is not either, and it moves by at most a look-ahead's share of the drop from one frame to the next.
void PeakLimiter::Process(std::span<float> samples) {
    const std::size_t frames = m_Needed.size();
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        m_Needed[m_Next] = peak > Ceiling ? Ceiling / peak : 1;
        const float held = *std::min_element(m_Needed.begin(), m_Needed.end());
        m_Released = m_Released + (1 - m_Released) * m_ReleaseStep;
        if (m_Released > Untouched) m_Released = 1;
        m_Released = std::min(m_Released, static_cast<double>(held));
        m_Envelope[m_Next] = static_cast<float>(m_Released);
        const float gain = std::accumulate(m_Envelope.begin(), m_Envelope.end(), 0.0f) / static_cast<float>(frames);

        m_Frames[2 * m_Next] = samples[i];
        m_Frames[2 * m_Next + 1] = samples[i + 1];
        m_Next = (m_Next + 1) % frames;
        samples[i] = m_Frames[2 * m_Next] * gain;
        samples[i + 1] = m_Frames[2 * m_Next + 1] * gain;
    }
}

} // namespace Platform
