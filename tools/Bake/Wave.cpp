#include "tools/Bake/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Bake {

namespace {

constexpr double HighestPeak = 0.75; // The encoder overshoots, and the game mixes several sounds.
constexpr double ClippedPeak = 0.99;
constexpr double SilentPeak = 0.01;
constexpr double TailBelowPeak = 0.004;
constexpr double TailFadeSeconds = 0.02;

void CheckEncoded(const Path& ogg, int channels, const Cache& cache) {
    const Cache::Scratch raw(cache, ".f32");
    Run({"sox", "-t", "ogg", ogg.string(), "-t", "f32", raw.path().string()});
    const double peak = Wave::Load(raw.path(), channels).Peak();
    if (peak >= ClippedPeak) throw Error("the sound clips");
    if (peak < SilentPeak) throw Error("the sound is silent");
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
    const double peak = Peak();
    if (peak < SilentPeak) throw Error("the sound is silent");
    const double gain = std::min(std::pow(10, (decibels - Loudness(window)) / 20), HighestPeak / peak);
    for (float& sample : samples) sample *= static_cast<float>(gain);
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
