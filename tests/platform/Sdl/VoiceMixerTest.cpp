#include "platform/Sdl/VoiceMixer.h"

#include <cmath>
#include <gmock/gmock.h>
#include <numbers>
#include <numeric>

namespace Platform {
namespace {

using Engine::IVoice;

constexpr int Rate = 44100;
constexpr int BufferFrames = 1024;
constexpr float Level = 0.5f;

/// A sine at half of full scale, in both channels, for as many frames as it is given; counts the frames it gave.
class Tone : public ISampleSource {
public:
    Tone(double hertz, int frames, std::size_t* given = nullptr)
        : m_Step(hertz / Rate), m_Left(frames), m_Given(given) {}

    std::size_t Read(std::span<std::int16_t> samples) override {
        const std::size_t frames = std::min<std::size_t>(samples.size() / 2, m_Left);
        for (std::size_t frame = 0; frame < frames; ++frame, ++m_Frame) {
            const double phase = 2 * std::numbers::pi * m_Step * static_cast<double>(m_Frame);
            samples[2 * frame] = samples[2 * frame + 1] = static_cast<std::int16_t>(Level * 32767 * std::sin(phase));
        }
        m_Left -= frames;
        if (m_Given) *m_Given += frames;
        return 2 * frames;
    }

private:
    double m_Step;
    std::size_t m_Left;
    std::size_t* m_Given;
    std::size_t m_Frame = 0;
};

constexpr int Forever = 1 << 30;

/// A burst of white noise at half of full scale, the same every time, as broad as a coin's chink.
class Noise : public ISampleSource {
public:
    explicit Noise(int frames) : m_Left(2 * static_cast<std::size_t>(frames)) {}

    std::size_t Read(std::span<std::int16_t> samples) override {
        const std::size_t count = std::min(samples.size(), m_Left);
        for (std::size_t i = 0; i < count; ++i) {
            m_State = m_State * 1664525 + 1013904223;
            samples[i] = static_cast<std::int16_t>(static_cast<std::int32_t>(m_State) >> 17);
        }
        m_Left -= count;
        return count;
    }

private:
    std::size_t m_Left;
    std::uint32_t m_State = 1;
};

/// Mixes that many frames, a buffer at a time as the sound thread would, onto the end of what it has mixed so far.
void Render(VoiceMixer& mixer, double seconds, std::vector<float>& output) {
    std::vector<float> buffer(2 * BufferFrames);
    for (int frames = 0; frames < seconds * Rate; frames += BufferFrames) {
        mixer.Mix(buffer);
        output.insert(output.end(), buffer.begin(), buffer.end());
    }
}

float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
    return largest;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// `frames` is an effect's length, or 0 for one that plays on.
std::unique_ptr<IVoice> Open(VoiceMixer& mixer, bool isTune, std::unique_ptr<ISampleSource> source,
                             std::size_t frames = 0) {
    auto voice = isTune ? mixer.OpenTune(std::move(source), "tune.ogg")
                        : mixer.OpenEffect(std::move(source), "tone.ogg", 1, frames);
    voice->SetGain(1);
    voice->SetPaused(false);
    return voice;
}

TEST(VoiceMixerTest, NoStopPauseOrResumeStepsFurtherThanTheSoundItself) {
    // A steep tone, whose own step is large, and a low one, under which a click would stand out the more.
    for (const double hertz : {2000.0, 110.0}) {
        for (const bool isTune : {true, false}) {
            const std::string name = std::to_string(hertz) + (isTune ? " Hz, a tune" : " Hz, an effect");
            VoiceMixer mixer(Rate);
            std::size_t given = 0;
            std::unique_ptr<IVoice> voice = Open(mixer, isTune, std::make_unique<Tone>(hertz, Forever, &given));
            std::vector<float> output;
            Render(mixer, 0.1, output);
            const float ownStep = LargestStep(std::span(output).subspan(2 * BufferFrames));

            voice->SetPaused(true);
            Render(mixer, 0.05, output);
            const std::size_t givenWhenPaused = given;
            Render(mixer, 0.1, output);
            EXPECT_EQ(given, givenWhenPaused) << name << ": a paused voice waits where it fell silent";
            EXPECT_EQ(Peak(std::span(output).last(2 * Rate / 10)), 0) << name;
            voice->SetPaused(false);
            Render(mixer, 0.1, output);
            voice.reset();
            Render(mixer, 0.05, output);
            EXPECT_EQ(Peak(std::span(output).last(2 * Rate / 25)), 0) << name << ": silent once dropped";
            EXPECT_FALSE(mixer.isSounding()) << name;

            EXPECT_LE(LargestStep(output), ownStep * 1.01f) << name;
            EXPECT_LT(given, static_cast<std::size_t>(0.33 * Rate)) << name << ": fades are short";
        }
    }
}

/// Whether any of those frames of interleaved stereo is not silent.
bool IsHeard(std::span<const float> samples, std::uint64_t from, std::uint64_t to) {
    return Peak(samples.subspan(2 * from, 2 * (to - from))) > 0;
}

TEST(VoiceMixerTest, EachFadeIsTakenWithTheFramesWhereItBeginsAndEnds) {
    const auto ramp = static_cast<double>(std::lround(VoiceMixer::RampSeconds * Rate));
    for (const bool isTune : {true, false}) {
        const std::string name = isTune ? "a tune" : "an effect";
        VoiceMixer mixer(Rate);
        std::unique_ptr<IVoice> voice = Open(mixer, isTune, std::make_unique<Tone>(110, Forever));
        std::vector<float> output;
        Render(mixer, 0.1, output);
        voice->SetPaused(true);
        Render(mixer, 0.1, output);
        voice->SetPaused(false);
        Render(mixer, 0.1, output);
        voice.reset();
        Render(mixer, 0.1, output);

        const std::vector<VoiceMixer::Fade> fades = mixer.TakeFades();
        // An effect starts at once, where a tune fades in.
        const std::vector<bool> expected =
            isTune ? std::vector{true, false, true, false} : std::vector{false, true, false};
        ASSERT_EQ(fades.size(), expected.size()) << name;
        std::uint64_t silentFrom = 0;
        for (std::size_t index = 0; index < fades.size(); ++index) {
            const VoiceMixer::Fade& fade = fades[index];
            EXPECT_EQ(fade.in, expected[index]) << name << ", fade " << index;
            EXPECT_STREQ(fade.name.data(), isTune ? "tune.ogg" : "tone.ogg");
            EXPECT_NEAR(static_cast<double>(fade.to - fade.from), ramp, 1) << name << ", fade " << index;
            // Silent from the end of a fade out to the start of the fade in, and heard in the frames at either side.
            if (fade.in) {
                EXPECT_FALSE(IsHeard(output, silentFrom, fade.from)) << name << ", fade " << index;
                EXPECT_TRUE(IsHeard(output, fade.from, fade.from + 10)) << name << ", fade " << index;
            } else {
                EXPECT_TRUE(IsHeard(output, fade.to - 10, fade.to)) << name << ", fade " << index;
                silentFrom = fade.to;
            }
        }
        EXPECT_FALSE(IsHeard(output, silentFrom, output.size() / 2)) << name;
        EXPECT_THAT(mixer.TakeFades(), testing::IsEmpty()) << name << ": each is taken once";
    }
}

TEST(VoiceMixerTest, ATuneFadesInAndAnEffectStartsAtOnce) {
    VoiceMixer mixer(Rate);
    const auto tune = Open(mixer, true, std::make_unique<Tone>(2000, Forever));
    std::vector<float> output;
    Render(mixer, 0.1, output);
    const auto ramp = static_cast<std::size_t>(VoiceMixer::RampSeconds * Rate);
    EXPECT_LT(Peak(std::span(output).first(ramp / 2)), Level * 0.6f);
    EXPECT_NEAR(Peak(std::span(output).subspan(2 * ramp)), Level, 0.001);

    VoiceMixer effects(Rate);
    const auto effect = Open(effects, false, std::make_unique<Tone>(2000, Forever));
    output.clear();
    Render(effects, 0.1, output);
    EXPECT_NEAR(Peak(std::span(output).first(2 * Rate / 1000)), Level, 0.01);
}

/// Starts that many copies of a short burst in one buffer, or one buffer apart, and mixes them.
std::vector<float> Crowd(int copies, int buffersApart = 0) {
    VoiceMixer mixer(Rate);
    std::vector<std::unique_ptr<IVoice>> voices;
    std::vector<float> output;
    for (int copy = 0; copy < copies; ++copy) {
        voices.push_back(Open(mixer, false, std::make_unique<Noise>(Rate / 20), Rate / 20));
        for (int buffer = 0; buffer < buffersApart; ++buffer) Render(mixer, 1.0 / Rate, output);
    }
    Render(mixer, 0.3, output);
    return output;
}

double Energy(std::span<const float> samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

TEST(VoiceMixerTest, CopiesStartedTogetherAreSpreadAndTurnedDownAsTheyStack) {
    const std::vector<float> one = Crowd(1);
    const std::vector<float> shower = Crowd(30);
    // Thirty copies at once would sum to 30 times the level, and 900 times the energy: they come to about one.
    EXPECT_LT(Peak(shower), 3 * Peak(one));
    EXPECT_GT(Energy(shower), 0.7 * Energy(one));
    EXPECT_LT(Energy(shower), 1.5 * Energy(one));
    // Spread over the first few milliseconds, the same way every time.
    const auto firstSilence = [](std::span<const float> samples) {
        std::size_t frame = samples.size() / 2;
        while (frame > 0 && samples[2 * frame - 2] == 0) --frame;
        return frame;
    };
    EXPECT_GT(firstSilence(shower), firstSilence(one) + static_cast<std::size_t>(0.007 * Rate));
    EXPECT_LE(firstSilence(shower), firstSilence(one) + static_cast<std::size_t>(VoiceMixer::SpreadSeconds * Rate));
    EXPECT_EQ(shower, Crowd(30));

    // Copies a fifth of a second apart are each heard in full.
    const std::vector<float> apart = Crowd(2, 9);
    EXPECT_NEAR(Peak(std::span(apart).subspan(2 * 9 * BufferFrames, 2 * Rate / 10)), Peak(one), 0.01);
}

/// Starts groups of copies of a sound, a group every two buffers, as a game that starts a few of them a frame does,
/// and mixes them.
template <typename Sound>
std::vector<float> Groups(std::initializer_list<int> groups, int frames, const Sound& sound) {
    VoiceMixer mixer(Rate);
    std::vector<std::unique_ptr<IVoice>> voices;
    std::vector<float> output;
    for (const int copies : groups) {
        for (int copy = 0; copy < copies; ++copy) voices.push_back(Open(mixer, false, sound(), frames));
        Render(mixer, 2.0 * BufferFrames / Rate, output);
    }
    Render(mixer, 0.5, output);
    return output;
}

TEST(VoiceMixerTest, ACrowdAddsUpToAboutOneAtEveryPitchHoweverItsCopiesCome) {
    // A coin rings a pure tone for a fifth of a second. Were the copies held back in a pattern, they would add up in
    // step at some pitch: those of the golden ratio do so at C7, at 5.5 times the energy of one.
    for (int note = 72; note < 106; ++note) {
        if (note % 12 != 0 && note % 12 != 2 && note % 12 != 4 && note % 12 != 7 && note % 12 != 9) continue;
        const double hertz = 440 * std::pow(2.0, (note - 69) / 12.0);
        const auto ring = [&] { return std::make_unique<Tone>(hertz, Rate / 5); };
        const double one = Energy(Groups({1}, Rate / 5, ring));
        EXPECT_LT(Energy(Groups({30}, Rate / 5, ring)), 3 * one) << hertz << " Hz";
    }
    // Thirty copies over three frames 46 ms apart: those still sounding turn down with the rest, as if all had come
    // at once.
    const auto chink = [] { return std::make_unique<Noise>(Rate / 5); };
    const double one = Energy(Groups({1}, Rate / 5, chink));
    const std::vector<float> shower = Groups({14, 13, 3}, Rate / 5, chink);
    EXPECT_LT(Energy(shower), 1.5 * one);
    EXPECT_GT(Energy(shower), 0.7 * one);
}

TEST(VoiceMixerTest, AVoiceStoppedBeforeItIsHeardIsNeverHeardNorTurnsDownTheOneAfterIt) {
    const std::vector<float> one = Crowd(1);
    for (const bool isTune : {true, false}) {
        VoiceMixer mixer(Rate);
        Open(mixer, isTune, std::make_unique<Noise>(Rate / 20)).reset();
        std::vector<float> output;
        Render(mixer, 0.05, output);
        EXPECT_EQ(Peak(output), 0) << (isTune ? "a tune" : "an effect");
        EXPECT_FALSE(mixer.isSounding());
    }
    // An effect played again before a buffer has been mixed: only the second is heard, as it would be alone.
    VoiceMixer mixer(Rate);
    Open(mixer, false, std::make_unique<Noise>(Rate / 20)).reset();
    const auto again = Open(mixer, false, std::make_unique<Noise>(Rate / 20));
    std::vector<float> output;
    Render(mixer, 0.3, output);
    EXPECT_EQ(output, one);
}

/// Starts a tone for each of these frequencies, each as its own effect, in one buffer, and mixes them.
std::vector<float> Together(std::initializer_list<double> hertzes, int buffersApart = 0) {
    VoiceMixer mixer(Rate);
    std::vector<std::unique_ptr<IVoice>> voices;
    std::vector<std::int16_t> samples(2 * Rate / 2);
    std::vector<float> output;
    for (const double hertz : hertzes) {
        if (!voices.empty()) Render(mixer, buffersApart * BufferFrames / static_cast<double>(Rate), output);
        Tone(hertz, Rate / 2).Read(samples);
        auto voice = mixer.OpenEffect(std::make_unique<Tone>(hertz, Rate / 2), std::to_string(hertz) + ".ogg",
                                      VoiceMixer::Loudness(samples, Rate), Rate / 2);
        voice->SetGain(1);
        voice->SetPaused(false);
        voices.push_back(std::move(voice));
    }
    Render(mixer, 0.6, output);
    return output;
}

/// The mean square of the loudest 400 ms.
double Loudest(std::span<const float> samples) {
    const std::size_t window = 2 * Rate * 4 / 10;
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    return loudest / static_cast<double>(window);
}

TEST(VoiceMixerTest, DifferentEffectsStartedTogetherAreAboutAsLoudAsOneAlone) {
    // A sine at half of full scale has a mean square of an eighth, over all of its 400 ms.
    std::vector<std::int16_t> samples(2 * Rate / 2);
    Tone(440, Rate / 2).Read(samples);
    EXPECT_NEAR(VoiceMixer::Loudness(samples, Rate), Level * Level / 2, 0.001);
    EXPECT_NEAR(VoiceMixer::Loudness(std::span(samples).first(2 * Rate / 10), Rate), Level * Level / 8, 0.001);

    const std::vector<float> one = Together({440});
    EXPECT_NEAR(Peak(one), Level, 0.001) << "an effect alone plays in full";
    const std::vector<float> four = Together({440, 620, 1130, 1770});
    EXPECT_LT(Energy(four), 1.1 * Energy(one));
    EXPECT_GT(Energy(four), 0.9 * Energy(one));

    // One set off while the other still sounds, four buffers later, as a bomb a tenth of a second after a tile's sound:
    // the two would stand at twice the loudness of one over 400 ms.
    const double alone = Loudest(one);
    const std::vector<float> after = Together({440, 620}, 4);
    EXPECT_LT(Loudest(after), 1.15 * alone);
    EXPECT_GT(Loudest(after), 0.9 * alone);
    // One set off after the other has ended plays in full.
    const std::vector<float> later = Together({440, 620}, 24);
    EXPECT_NEAR(Peak(std::span(later).last(2 * Rate / 5)), Level, 0.001);
}

} // namespace
} // namespace Platform
