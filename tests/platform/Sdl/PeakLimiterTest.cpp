#include "platform/Sdl/PeakLimiter.h"

#include <cmath>
#include <gmock/gmock.h>
#include <numbers>
#include <random>

namespace Platform {
namespace {

constexpr int Rate = 44100;
/// The ceiling, give or take the rounding of a float.
constexpr float Loudest = PeakLimiter::Ceiling * 1.00001f;

/// Stereo, a frame at a time: `make(frame)` gives the left and the right sample.
template <typename Make>
std::vector<float> Signal(int frames, Make make) {
    std::vector<float> samples;
    for (int frame = 0; frame < frames; ++frame) {
        const auto [left, right] = make(frame);
        samples.push_back(left);
        samples.push_back(right);
    }
    return samples;
}

std::pair<float, float> Sine(int frame, float level) {
    const float sample = level * std::sin(2 * std::numbers::pi_v<float> * 440 * frame / Rate);
    return {sample, -sample};
}

/// In buffers of uneven sizes, as the sound thread hands them over.
std::vector<float> Limited(std::vector<float> samples, PeakLimiter& limiter) {
    const std::span all(samples);
    for (std::size_t start = 0, size = 2048; start < all.size(); start += size, size = size == 2048 ? 74 : 2048) {
        limiter.Process(all.subspan(start, std::min(size, all.size() - start)));
    }
    return samples;
}

TEST(PeakLimiterTest, AQuietSoundPassesUntouchedAlsoAfterALoudOne) {
    PeakLimiter limiter(Rate);
    const auto quiet = [](int frame) { return Sine(frame, 0.85f); };
    const auto loudThenQuiet = [&](int frame) { return frame < Rate / 2 ? Sine(frame, 6) : quiet(frame); };
    std::vector<float> in = Signal(Rate, quiet);
    const auto later = Signal(4 * Rate, loudThenQuiet);
    in.insert(in.end(), later.begin(), later.end());

    const std::vector<float> out = Limited(in, limiter);
    const auto delay = static_cast<std::size_t>(2 * limiter.latency());
    for (std::size_t i = 2 * Rate; i < 2 * Rate + 2 * Rate / 2; ++i) ASSERT_LE(std::abs(out[i]), Loudest);
    for (const std::size_t start : {delay, std::size_t(2 * 4 * Rate)}) {
        EXPECT_TRUE(std::equal(out.begin() + start, out.begin() + start + Rate, in.begin() + start - delay)) << start;
    }
}

// A limiter left in silence long enough lets it through unlooked at; what comes after must be limited as by a new one.
TEST(PeakLimiterTest, AfterSilenceALimiterActsAsANewOne) {
    const auto burst = [](int frame) { return Sine(frame, frame < Rate / 3 ? 0.2f : 3.0f); };
    for (const int silence : {1, 200, Rate, 3 * Rate}) {
        std::vector<float> afterLoud = Signal(Rate / 2, [](int frame) { return Sine(frame, 6); });
        std::vector<float> quietOnly(afterLoud.size(), 0);
        for (std::vector<float>* in : {&afterLoud, &quietOnly}) {
            in->resize(in->size() + 2 * static_cast<std::size_t>(silence), 0);
            const auto then = Signal(Rate, burst);
            in->insert(in->end(), then.begin(), then.end());
        }
        PeakLimiter used(Rate), fresh(Rate);
        const std::vector<float> a = Limited(afterLoud, used), b = Limited(quietOnly, fresh);
        const std::size_t start = a.size() - 2 * Rate;
        // The gain that the loud sine took comes back over about two seconds of what follows it.
        EXPECT_EQ(std::equal(a.begin() + start, a.end(), b.begin() + start), silence > 2 * Rate) << silence;
    }
}

TEST(PeakLimiterTest, NoSumReachesFullScaleInEitherChannel) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-8, 8);
    const std::vector<std::pair<const char*, std::vector<float>>> cases{
        {"a lone spike", Signal(Rate / 10, [](int frame) { return std::pair(frame == 3000 ? 5.0f : 0.0f, 0.1f); })},
        {"a sudden burst", Signal(Rate, [](int frame) { return Sine(frame, frame < Rate / 3 ? 0.2f : 3.0f); })},
        {"loud noise", Signal(Rate, [&](int) { return std::pair(noise(random), noise(random)); })},
        {"one loud side", Signal(Rate, [](int frame) { return std::pair(Sine(frame, 2).first, 0.5f); })},
    };
    for (const auto& [name, in] : cases) {
        PeakLimiter limiter(Rate);
        const std::vector<float> out = Limited(in, limiter);
        const auto delay = static_cast<std::size_t>(2 * limiter.latency());
        for (std::size_t i = 0; i < out.size(); ++i) {
            ASSERT_LE(std::abs(out[i]), Loudest) << name << " at " << i;
            if (i % 2 == 1 && i >= delay && in[i - delay] != 0 && in[i - 1 - delay] != 0) {
                ASSERT_NEAR(out[i] / in[i - delay], out[i - 1] / in[i - 1 - delay], 1e-5) << name << " at " << i;
            }
        }
    }
}

// A converter draws the wave between the samples, whose peaks may stand well above every sample: a sine at a quarter
// of the rate, sampled half-way between its crests and its zeros, peaks 3 dB over its samples.
TEST(PeakLimiterTest, PeaksBetweenSamplesAreKeptUnderTheCeilingToo) {
    for (const double hertz : {Rate / 4.0, 9000.0, 3000.0, 440.0}) {
        for (const double phase : {0.0, std::numbers::pi / 4, 1.0}) {
            constexpr double Level = 1.2;
            const auto sine = [&](int frame) {
                const auto sample =
                    static_cast<float>(Level * std::sin(2 * std::numbers::pi * hertz * frame / Rate + phase));
                return std::pair(sample, sample);
            };
            PeakLimiter limiter(Rate);
            const std::vector<float> in = Signal(Rate / 2, sine);
            const std::vector<float> out = Limited(in, limiter);
            // Once the gain has settled, the sine leaves scaled by it: its peak between samples is the gain times its
            // level.
            const std::size_t frame = Rate / 4, delay = limiter.latency();
            const double gain = out[2 * frame] / in[2 * (frame - delay)];
            EXPECT_LE(gain * Level, PeakLimiter::Ceiling * 1.005) << hertz << " Hz at " << phase;
            EXPECT_GE(gain * Level, PeakLimiter::Ceiling * 0.97) << hertz << " Hz at " << phase;
        }
    }
}

TEST(PeakLimiterTest, TheGainGlidesDownBeforeAPeakAndComesBackSlowly) {
    PeakLimiter limiter(Rate);
    const auto level = [](int frame) { return frame >= Rate / 2 && frame < Rate ? 4.0f : 0.5f; };
    const std::vector<float> in = Signal(3 * Rate, [&](int frame) { return std::pair(level(frame), level(frame)); });
    const std::vector<float> out = Limited(in, limiter);

    const auto delay = static_cast<std::size_t>(limiter.latency());
    std::vector<float> gains;
    for (std::size_t frame = delay; frame < in.size() / 2; ++frame)
        gains.push_back(out[2 * frame] / in[2 * (frame - delay)]);
    float largestStep = 0;
    for (std::size_t i = 1; i < gains.size(); ++i)
        largestStep = std::max(largestStep, std::abs(gains[i] - gains[i - 1]));
    EXPECT_LT(largestStep, 0.012f);
    EXPECT_LT(gains[Rate / 2 - 1], 1);        // already on its way down before the loud part
    EXPECT_LT(gains[Rate + Rate / 20], 0.5f); // 50 ms after it, still well down
    EXPECT_EQ(gains.back(), 1);
}

} // namespace
} // namespace Platform
