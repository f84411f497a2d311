#include "platform/Sdl/PeakLimiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace Platform {

namespace {

constexpr double LookAheadSeconds = 0.002;
constexpr double ReleaseSeconds = 0.2;
/// Where the release stops creeping and lets the signal through untouched, 0.001 dB below.
constexpr double Untouched = 0.9999;
/// The points between two frames that are looked at.
constexpr int Oversampling = 8;

/// A sinc under a raised cosine that reaches to zero at the edge of the frames drawn from.
double Weight(double distance) {
    const double window = (1 + std::cos(std::numbers::pi * distance / (PeakLimiter::Reach + 1))) / 2;
    if (distance == 0) return 1;
    return std::sin(std::numbers::pi * distance) / (std::numbers::pi * distance) * window;
}

} // namespace

PeakLimiter::PeakLimiter(int sampleRate) : m_ReleaseStep(1 - std::exp(-1 / (ReleaseSeconds * sampleRate))) {
    const auto frames = static_cast<std::size_t>(std::lround(LookAheadSeconds * sampleRate));
    m_Frames.assign(2 * frames, 0);
    m_Needed.assign(frames, 1);
    m_Envelope.assign(frames, 1);
    m_Recent.assign(4 * Reach, 0);
    // Between the frames Reach - 1 and Reach of the recent ones.
    for (int point = 1; point < Oversampling; ++point) {
        const double at = Reach - 1 + static_cast<double>(point) / Oversampling;
        std::vector<float>& weights = m_Between.emplace_back();
        double sum = 0;
        for (int frame = 0; frame < 2 * Reach; ++frame) {
            weights.push_back(static_cast<float>(Weight(at - frame)));
            sum += std::abs(weights.back());
        }
        // A little over, for what a float's sums may round up to.
        m_Spread = std::max(m_Spread, static_cast<float>(sum * 1.001));
    }
}

float PeakLimiter::PeakAtMiddle() {
    float loudest = 0;
    for (const float sample : m_Recent) loudest = std::max(loudest, std::abs(sample));
    // No point between the frames can stand higher than the loudest of them times the largest sum of weights. Where
    // that is under the ceiling the points need no drawing: the gain is full either way, and this bound, in their
    // place, is also under the ceiling as the frame before this one's peak.
    float after = loudest * m_Spread;
    if (after < Ceiling) return std::max(after, std::exchange(m_PeakBefore, after));
    after = 0;
    for (const std::vector<float>& weights : m_Between) {
        for (int channel = 0; channel < 2; ++channel) {
            float value = 0;
            for (int frame = 0; frame < 2 * Reach; ++frame) value += weights[frame] * m_Recent[2 * frame + channel];
            after = std::max(after, std::abs(value));
        }
    }
    const float middle = std::max(std::abs(m_Recent[2 * (Reach - 1)]), std::abs(m_Recent[2 * (Reach - 1) + 1]));
    return std::max({middle, after, std::exchange(m_PeakBefore, after)});
}

// The gain for the frame that leaves is the mean of the envelope over the look-ahead. Every envelope value in that mean
// saw the leaving frame among the frames it held the least gain of, so none is above what that frame needs: the mean
// is not either, and it moves by at most a look-ahead's share of the drop from one frame to the next.
void PeakLimiter::Process(std::span<float> samples) {
    const std::size_t frames = m_Needed.size();
    // The recent frames, the ones waiting to leave and the gains over them all hold silence and full gain again.
    const std::size_t rest = m_Recent.size() / 2 + 2 * frames;
    if (m_SilentFrames >= rest && std::ranges::all_of(samples, [](float sample) { return sample == 0; })) {
        // Where the next frame goes still moves on, so that the gain's sum adds its terms in the same order after.
        m_Next = (m_Next + samples.size() / 2) % frames;
        return;
    }
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const bool silent = samples[i] == 0 && samples[i + 1] == 0;
        std::shift_left(m_Recent.begin(), m_Recent.end(), 2);
        m_Recent[m_Recent.size() - 2] = samples[i];
        m_Recent[m_Recent.size() - 1] = samples[i + 1];
        const float peak = PeakAtMiddle();
        const float needed = peak > Ceiling ? Ceiling / peak : 1;
        m_Lowered += (needed < 1) - (m_Needed[m_Next] < 1);
        m_Needed[m_Next] = needed;
        const float held = m_Lowered == 0 ? 1 : *std::min_element(m_Needed.begin(), m_Needed.end());
        m_Released = m_Released + (1 - m_Released) * m_ReleaseStep;
        if (m_Released > Untouched) m_Released = 1;
        m_Released = std::min(m_Released, static_cast<double>(held));
        m_Eased += (m_Released < 1) - (m_Envelope[m_Next] < 1);
        m_Envelope[m_Next] = static_cast<float>(m_Released);
        m_SilentFrames = silent && m_Released == 1 ? m_SilentFrames + 1 : 0;
        // Over a full envelope the mean is 1 exactly, as the sum would give it.
        const float gain =
            m_Eased == 0 ? 1 : std::accumulate(m_Envelope.begin(), m_Envelope.end(), 0.0f) / static_cast<float>(frames);

        m_Frames[2 * m_Next] = m_Recent[2 * (Reach - 1)];
        m_Frames[2 * m_Next + 1] = m_Recent[2 * (Reach - 1) + 1];
        m_Next = (m_Next + 1) % frames;
        samples[i] = m_Frames[2 * m_Next] * gain;
        samples[i + 1] = m_Frames[2 * m_Next + 1] * gain;
    }
}

} // namespace Platform
