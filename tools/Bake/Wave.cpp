#include "tools/Bake/Wave.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <numbers>
#include <numeric>

namespace Bake {

namespace {

/// -2 dBTP: the encoder overshoots a little, and a file must stay under ClippedPeak.
constexpr double HighestPeak = 0.794;
/// -1 dBTP: a converter or a lossy encoder that follows the game's own would clip above it.
constexpr double ClippedPeak = 0.891;
constexpr double SilentPeak = 0.01;
constexpr double TailBelowPeak = 0.004;
constexpr double TailFadeSeconds = 0.02;
/// A peak may be taken down this far by the limiter; a sound that needs more is turned down instead.
constexpr double MostLimiting = 0.5;
/// How long the limiter takes to turn down before a peak, and to let go after it.
constexpr double LimiterSeconds = 0.005;

/// Between two samples, a wave may rise above both. Four points a sample, each the sum of the samples around it
/// under a windowed sinc, find such a peak to within a fifth of a decibel.
constexpr int Oversampling = 4;
constexpr int SincReach = 8;

double Sinc(double x) {
    if (x == 0) return 1;
    const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (SincReach + 1));
    return std::sin(std::numbers::pi * x) / (std::numbers::pi * x) * window;
}

/// For each frame, the highest magnitude at it and on the way to the next, in any channel.
std::vector<double> FramePeaks(const Wave& wave) {
    static const auto taps = [] {
        std::array<std::array<double, 2 * SincReach>, Oversampling> taps{};
        for (int phase = 1; phase < Oversampling; ++phase) {
            for (int k = 0; k < 2 * SincReach; ++k)
                taps[phase][k] = Sinc(static_cast<double>(phase) / Oversampling + SincReach - 1 - k);
        }
        return taps;
    }();
    const size_t channels = wave.channels;
    const size_t frames = wave.samples.size() / channels;
    std::vector<double> peaks(frames);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (size_t channel = 0; channel < channels; ++channel) {
            const auto at = [&](long i) {
                return i < 0 || i >= static_cast<long>(frames) ? 0.0 : wave.samples[i * channels + channel];
            };
            double peak = std::abs(at(static_cast<long>(frame)));
            for (int phase = 1; phase < Oversampling; ++phase) {
                double sum = 0;
                for (int k = 0; k < 2 * SincReach; ++k)
                    sum += taps[phase][k] * at(static_cast<long>(frame) - SincReach + 1 + k);
                peak = std::max(peak, std::abs(sum));
            }
            peaks[frame] = std::max(peaks[frame], peak);
        }
    }
    return peaks;
}

/// The smallest of each run of 2 * reach + 1 values around each, in one pass.
std::vector<double> MovingMinimum(const std::vector<double>& values, size_t reach) {
    std::vector<double> minima(values.size());
    std::deque<size_t> rising; // Indices whose values rise from front to back.
    for (size_t i = 0; i < values.size() + reach; ++i) {
        if (i < values.size()) {
            while (!rising.empty() && values[rising.back()] >= values[i]) rising.pop_back();
            rising.push_back(i);
        }
        if (i < reach) continue;
        const size_t centre = i - reach;
        while (rising.front() + reach < centre) rising.pop_front();
        minima[centre] = values[rising.front()];
    }
    return minima;
}

/// Turns the frames whose peak passes the ceiling down to it. The gain is the mean of a moving minimum as wide as its
/// own window, so it glides down before a peak and up after it, and is no higher at the peak than the peak allows.
void Limit(Wave& wave, double ceiling) {
    const size_t reach = wave.IndexAt(LimiterSeconds) / wave.channels;
    std::vector<double> gains = FramePeaks(wave);
    for (double& gain : gains) gain = gain > ceiling ? ceiling / gain : 1;
    const std::vector<double> minima = MovingMinimum(gains, reach);

    std::vector<double> sums(minima.size() + 1);
    std::partial_sum(minima.begin(), minima.end(), sums.begin() + 1);
    for (size_t frame = 0; frame < minima.size(); ++frame) {
        const size_t from = frame > reach ? frame - reach : 0;
        const size_t to = std::min(frame + reach + 1, minima.size());
        const double gain = (sums[to] - sums[from]) / static_cast<double>(to - from);
        for (int channel = 0; channel < wave.channels; ++channel)
            wave.samples[frame * wave.channels + channel] *= static_cast<float>(gain);
    }
}

void CheckEncoded(const Path& ogg, int channels, const Cache& cache) {
    const Cache::Scratch raw(cache, ".f32");
    Run({"sox", "-t", "ogg", ogg.string(), "-t", "f32", raw.path().string()});
    const Wave decoded = Wave::Load(raw.path(), channels);
    if (decoded.Peak() < SilentPeak) throw Error("the sound is silent");
    const double peak = decoded.TruePeak();
    if (peak >= ClippedPeak)
        throw Error(fmt::format("the sound clips: its true peak is {:.1f} dB", 20 * std::log10(peak)));
}

} // namespace

Wave Wave::Load(const Path& raw, int channels) {
    const std::string bytes = ReadFile(raw);
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (!wave.samples.empty()) std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

size_t Wave::IndexAt(double seconds) const {
    return static_cast<size_t>(std::llround(seconds * Rate)) * channels;
}

double Wave::seconds() const {
    return static_cast<double>(samples.size()) / channels / Rate;
}

double Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Wave::TruePeak() const {
    const std::vector<double> peaks = FramePeaks(*this);
    return peaks.empty() ? 0 : *std::ranges::max_element(peaks);
}

double Wave::Loudness(double window) const {
    const size_t width = IndexAt(window);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= width) energy -= samples[i - width] * samples[i - width];
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(width));
}

void Wave::Level(double decibels, double window) {
    if (Peak() < SilentPeak) throw Error("the sound is silent");
    const double peak = TruePeak();
    const double gain = std::min(std::pow(10, (decibels - Loudness(window)) / 20), HighestPeak / peak / MostLimiting);
    for (float& sample : samples) sample *= static_cast<float>(gain);
    if (gain * peak > HighestPeak) Limit(*this, HighestPeak);
}

void Wave::Loop(double seconds) {
    const size_t length = IndexAt(seconds);
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::TrimTail() {
    const double threshold = Peak() * TailBelowPeak;
    while (!samples.empty() && std::abs(samples.back()) <= threshold) samples.pop_back();
    samples.resize(samples.size() - samples.size() % channels);

    const size_t fade = std::min(IndexAt(TailFadeSeconds), samples.size());
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Wave::SaveOgg(const Path& ogg, const Cache& cache) const {
    const Cache::Scratch raw(cache, ".f32");
    WriteFile(raw.path(), {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    Run({"sox", "-R", "-t", "f32", "-r", std::to_string(Rate), "-c", std::to_string(channels), raw.path().string(),
         "-t", "ogg", "-C", "4", ogg.string()});
    CheckEncoded(ogg, channels, cache);
}

double OggSeconds(std::string_view ogg) {
    // The header of the last page counts the frames of the whole stream.
    constexpr std::string_view LastPage("OggS\0\4", 6);
    constexpr std::string_view LastPageContinued("OggS\0\5", 6);
    size_t page = ogg.rfind(LastPage);
    if (page == std::string_view::npos) page = ogg.rfind(LastPageContinued);

    uint64_t frames = 0;
    if (page == std::string_view::npos || page + LastPage.size() + sizeof frames > ogg.size())
        throw Error("the encoded sound is cut off");
    std::memcpy(&frames, ogg.data() + page + LastPage.size(), sizeof frames);
    return static_cast<double>(frames) / Wave::Rate;
}

} // namespace Bake
