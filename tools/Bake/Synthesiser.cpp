#include "tools/Bake/Recipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace Bake {

namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double VibratoHertz = 14;
constexpr double HighestPartial = 14000;
constexpr double Decay = 4.5;

struct Partial {
    double ratio = 0;
    double gain = 0;
    double damping = 0; ///< How much faster than the stroke it dies away.
};

/// A struck or blown body, as the sum of its partials. One without partials is filtered noise.
struct Voice {
    std::string_view name;
    std::array<Partial, 5> partials;
};

constexpr std::array<Voice, 8> Voices{{
    {"noise", {}},
    {"sine", {{{1, 1, 0}, {2, 0.15, 2}}}},
    {"wood", {{{1, 1, 0}, {3.93, 0.35, 9}, {9.2, 0.1, 20}}}},
    {"bell", {{{1, 1, 0}, {2, 0.22, 2}, {3.01, 0.1, 5}, {5.4, 0.06, 12}}}},
    {"glass", {{{1, 0.8, 0}, {2.32, 0.45, 2}, {4.25, 0.25, 5}, {6.63, 0.12, 9}}}},
    {"metal", {{{1, 0.6, 0}, {1.59, 0.45, 1}, {2.14, 0.4, 2}, {3.5, 0.3, 4}, {5.95, 0.2, 6}}}},
    {"pluck", {{{1, 0.8, 0}, {2, 0.5, 2}, {3, 0.35, 4}, {4, 0.2, 7}, {5, 0.12, 10}}}},
    {"reed", {{{1, 0.8, 0}, {2, 0.2, 0}, {3, 0.35, 0}, {5, 0.15, 1}, {7, 0.06, 2}}}},
}};

/// White noise through a band-pass filter whose centre can move from one sample to the next.
class Hiss {
public:
    explicit Hiss(unsigned seed) : m_Random(seed) {}

    double Next(double pitch, double sharpness) {
        const double white = 2 * static_cast<double>(m_Random()) / std::mt19937::max() - 1;
        const double tuning = std::tan(std::numbers::pi * pitch / Wave::Rate);
        const double band = (m_Band + tuning * (white - m_Low)) / (1 + tuning * (tuning + 1 / sharpness));
        m_Low += 2 * tuning * band;
        m_Band = 2 * band - m_Band;
        // A low or narrow band holds less of the noise; make up for that, so that a sweep stays level.
        return band / std::sqrt(tuning * sharpness) / 2;
    }

private:
    std::mt19937 m_Random;
    double m_Band = 0;
    double m_Low = 0;
};

double Ring(const Voice& voice, double phase, double pitch, double progress) {
    double sum = 0;
    for (const Partial& partial : voice.partials) {
        if (partial.ratio * pitch < HighestPartial)
            sum += partial.gain * std::exp(-partial.damping * progress) * std::sin(partial.ratio * phase);
    }
    return sum;
}

/// Rises through the attack, then dies away to exactly nothing, so that no stroke ends in a click.
double Envelope(const Stroke& stroke, double time) {
    if (time < stroke.attack) return time / stroke.attack;
    const double fall = (time - stroke.attack) / (stroke.length - stroke.attack);
    return std::exp(-Decay * fall * fall) * (1 - fall);
}

void Mix(const Stroke& stroke, unsigned seed, Wave& wave) {
    const Voice& voice = *std::ranges::find(Voices, stroke.voice, &Voice::name);
    const bool isNoise = voice.partials[0].gain == 0;
    const size_t first = wave.IndexAt(stroke.start);
    const size_t count = wave.IndexAt(stroke.length);
    wave.samples.resize(std::max(wave.samples.size(), first + count));

    Hiss hiss(seed);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / Wave::Rate;
        const double progress = time / stroke.length;
        const double pitch = stroke.fromPitch * std::pow(stroke.toPitch / stroke.fromPitch, progress) *
                             (1 + stroke.vibrato * std::sin(Turn * VibratoHertz * time));
        phase += Turn * pitch / Wave::Rate;
        const double sample = isNoise ? hiss.Next(pitch, stroke.sharpness) : Ring(voice, phase, pitch, progress);
        wave.samples[first + i] += static_cast<float>(sample * stroke.gain * Envelope(stroke, time));
    }
}

} // namespace

bool IsVoice(std::string_view name) {
    return std::ranges::find(Voices, name, &Voice::name) != Voices.end();
}

Wave Synthesise(const std::vector<Stroke>& strokes) {
    Wave wave;
    unsigned seed = 0;
    for (const Stroke& stroke : strokes) Mix(stroke, ++seed, wave);
    return wave;
}

} // namespace Bake
