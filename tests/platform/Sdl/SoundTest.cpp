#include "engine/Services/SoundCatalog.h"
#include "platform/Headless/MemoryAssets.h"
#include "platform/Local/LocalFileSystem.h"
#include "platform/Local/TemporaryFolder.h"
#include "platform/Sdl/MusicStream.h"
#include "platform/Sdl/SdlSoundOutput.h"
#include "tests/support/TestLoop.h"
#include "tools/Sound/DeviceLead.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gmock/gmock.h>
#include <mutex>
#include <thread>

namespace Platform {
namespace {

using namespace Engine;
using namespace testing;

constexpr int Rate = 44100;

/// A tenth of a second, in mono and at half the output's rate.
std::string Tone() {
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/tone.ogg";
    EXPECT_EQ(std::system(("sox -r 22050 -c 1 -n '" + file + "' synth 0.1 sine 440 vol 0.5").c_str()), 0);
    return LocalFileSystem().Read(file);
}

TEST(SoundTest, ATuneEndsOrLoopsWithoutAGap) {
    std::vector<std::int16_t> second(2 * Rate);
    EXPECT_NEAR(MusicStream("tone.ogg", Tone(), /*loop=*/false, Rate).Read(second), second.size() / 10, 50);
    EXPECT_EQ(MusicStream("tone.ogg", Tone(), /*loop=*/true, Rate).Read(second), second.size());

    const auto isQuiet = [](std::int16_t sample, int limit) { return std::abs(sample) < limit; };
    EXPECT_EQ(std::search_n(second.begin(), second.end(), /*count=*/40, /*limit=*/500, isQuiet), second.end());
    EXPECT_THAT([] { MusicStream("bad.ogg", "noise", true, Rate); }, ThrowsMessage<AssetError>(HasSubstr("bad.ogg")));
}

TEST(SoundTest, EffectsAndTunesPlayToTheirEndUnlessPaused) {
    ::setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    MemoryAssets assets;
    assets.Add("tone.ogg", Tone());
    TestLog log;
    SdlSoundOutput output(assets, log);

    for (const char* label : {"SE", "BGM"}) {
        const auto paused = output.Open({.file = "tone.ogg", .label = label}, /*loop=*/false);
        const auto playing = output.Open({.file = "tone.ogg", .label = label}, /*loop=*/false);
        playing->SetPaused(false);
        for (int wait = 0; wait < 3000 && !playing->hasEnded(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(playing->hasEnded()) << label;
        EXPECT_FALSE(paused->hasEnded()) << label;
    }
    EXPECT_THAT(log.lines, IsEmpty()); // the device mixes in float, under the limiter
}

/// The largest step between two samples in either channel.
float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
    return largest;
}

/// Every line, the debug lines too.
class VerboseLog final : public ILog {
public:
    void Write(LogLevel /*level*/, std::string_view text) override { lines.emplace_back(text); }
    bool debugEnabled() const override { return true; }

    std::vector<std::string> lines;
};

/// What the device is given, as SDL's disk driver writes it, while a voice plays a looping tone, pauses, resumes and
/// is dropped, and the device closes; and what the sound output logged.
std::vector<float> HeardFromTheDevice(const std::string& tone, const char* label, VerboseLog& log) {
    const TemporaryFolder folder;
    const char* keep = std::getenv("KEEP_HEARD");
    const std::string heard = keep ? std::string(keep) + label : folder.path() + "/heard.f32";
    ::setenv("SDL_AUDIODRIVER", "disk", /*replace=*/1);
    ::setenv("SDL_DISKAUDIOFILE", heard.c_str(), /*replace=*/1);
    MemoryAssets assets;
    assets.Add("tone.ogg", tone);
    // Waits until the device has written that much more, however late a loaded machine runs the sound thread: by the
    // clock alone, a voice could be dropped before it was ever mixed, or a drop and the next start mixed in one buffer.
    const auto wait = [&](int milliseconds) {
        const auto written = [&] {
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(heard, error);
            return error ? 0 : size;
        };
        const std::uintmax_t until = written() + sizeof(float) * 2 * Rate * milliseconds / 1000;
        for (int tries = 0; tries < 2000 && written() < until; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    {
        SdlSoundOutput output(assets, log);
        std::unique_ptr<IVoice> voice = output.Open({.file = "tone.ogg", .label = label}, /*loop=*/true);
        voice->SetGain(1);
        for (const bool paused : {false, true, false}) {
            voice->SetPaused(paused);
            wait(200);
        }
        voice.reset();
        wait(100);
        voice = output.Open({.file = "tone.ogg", .label = label}, /*loop=*/true);
        voice->SetGain(1);
        voice->SetPaused(false);
        wait(100);
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    const std::string bytes = LocalFileSystem().Read(heard);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

TEST(SoundTest, NothingStopsWithAClick) {
    const std::string tone = Tone();
    // The tone's own steps, its loop's seam among them, as its source gives it at the output's rate: a tune streams
    // round without a break, and fades in over its first milliseconds; an effect is decoded once, starts at once and
    // plays again from its start. Taken from what is heard, they would depend on how much of the tone plays before the
    // pause, which a late sound thread shortens.
    const auto ownStepOf = [&](bool isTune) {
        const std::size_t fadedIn = 2 * Rate / 50;
        std::vector<std::int16_t> samples(2 * 2 * Rate / 10 + fadedIn);
        const std::size_t once = MusicStream("tone.ogg", tone, /*loop=*/isTune, Rate).Read(samples);
        if (isTune) {
            samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(fadedIn));
        } else {
            const std::vector<std::int16_t> effect(samples.begin(),
                                                   samples.begin() + static_cast<std::ptrdiff_t>(once));
            samples = effect;
            samples.insert(samples.end(), effect.begin(), effect.end());
        }
        std::vector<float> scaled(samples.begin(), samples.end());
        for (float& sample : scaled) sample /= 32768;
        return LargestStep(scaled);
    };
    for (const char* label : {"BGM", "SE"}) {
        VerboseLog log;
        const std::vector<float> samples = HeardFromTheDevice(tone, label, log);
        const float ownStep = ownStepOf(std::string(label) == "BGM");
        EXPECT_GT(ownStep, 0.02f) << label;
        EXPECT_LE(LargestStep(samples), ownStep * 1.01f) << label;
        EXPECT_EQ(samples.back(), 0) << label;

        // The log gives each fade at the frames of the device's output: silent from the end of each fade out to the
        // start of the next fade in. An effect starts at once.
        const auto isHeard = [&](std::size_t from, std::size_t to) {
            return std::any_of(samples.begin() + 2 * from, samples.begin() + 2 * to, [](float s) { return s != 0; });
        };
        // The silent buffers that the device wrote before the output's first frame, found at the first fade.
        ASSERT_FALSE(log.lines.empty()) << label;
        long firstFrom = 0;
        long firstTo = 0;
        char firstWay[4] = {};
        ASSERT_EQ(std::sscanf(log.lines.front().c_str(), "Fade %3s : tone.ogg from frame %ld to %ld", firstWay,
                              &firstFrom, &firstTo),
                  3)
            << log.lines.front();
        const auto lead = static_cast<std::size_t>(DeviceLead(samples.data(), static_cast<long>(samples.size() / 2),
                                                              std::string(firstWay) == "in", firstFrom, firstTo));
        std::size_t silentFrom = 0;
        int fadesOut = 0;
        for (const std::string& line : log.lines) {
            std::size_t from = 0;
            std::size_t to = 0;
            char way[4] = {};
            ASSERT_EQ(std::sscanf(line.c_str(), "Fade %3s : tone.ogg from frame %zu to %zu", way, &from, &to), 3)
                << line;
            from += lead;
            to += lead;
            ASSERT_LE(2 * to, samples.size()) << line;
            if (std::string(way) == "in") {
                EXPECT_FALSE(isHeard(silentFrom, from)) << label << ": " << line;
                EXPECT_TRUE(isHeard(from, from + 10)) << label << ": " << line;
            } else {
                EXPECT_TRUE(isHeard(to - 10, to)) << label << ": " << line;
                silentFrom = to;
                ++fadesOut;
            }
        }
        // A pause, a drop and the close.
        EXPECT_EQ(fadesOut, 3) << label;
        EXPECT_FALSE(isHeard(silentFrom, samples.size() / 2)) << label;
    }
}

/// Assets that note the thread of each read.
class WatchedAssets final : public MemoryAssets {
public:
    std::string Read(std::string_view path) const override {
        {
            const std::scoped_lock lock(m_Guard);
            m_Reads.emplace_back(path, std::this_thread::get_id());
        }
        return MemoryAssets::Read(path);
    }

    std::vector<std::pair<std::string, std::thread::id>> reads() const {
        const std::scoped_lock lock(m_Guard);
        return m_Reads;
    }

private:
    mutable std::mutex m_Guard;
    mutable std::vector<std::pair<std::string, std::thread::id>> m_Reads;
};

/// Whether the voice, unpaused, plays to its end within 30 s.
bool PlaysToItsEnd(IVoice& voice) {
    voice.SetPaused(false);
    for (int wait = 0; wait < 3000 && !voice.hasEnded(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return voice.hasEnded();
}

/// A sound output on the silent device, over assets that note the thread of each read: a tone under each name given,
/// and noise that no decoder takes under "bad.ogg".
struct WatchedOutput {
    explicit WatchedOutput(std::initializer_list<const char*> tones) {
        for (const char* file : tones) assets.Add(file, Tone());
        assets.Add("bad.ogg", "noise");
    }

    /// The assets, for an output whose device is to be the silent one.
    static const WatchedAssets& OnTheSilentDevice(const WatchedAssets& assets) {
        ::setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
        return assets;
    }

    /// Waits until the files have been read that many times in all, or three seconds have passed.
    void AwaitReads(std::size_t reads) const {
        for (int wait = 0; wait < 3000 && assets.reads().size() < reads; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    WatchedAssets assets;
    TestLog log;
    SdlSoundOutput output{OnTheSilentDevice(assets), log};
};

TEST(SoundTest, AnEffectPreparedAheadIsDecodedOnAnotherThreadAndAFaultInItIsReportedWhereItIsOpened) {
    WatchedOutput watched({"tone.ogg"});
    auto& [assets, log, output] = watched;
    for (const char* file : {"tone.ogg", "bad.ogg"}) output.Prepare({.file = file, .label = "SE"});
    watched.AwaitReads(2);

    const auto voice = output.Open({.file = "tone.ogg", .label = "SE"}, /*loop=*/false);
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(PlaysToItsEnd(*voice));
    EXPECT_THAT([&] { output.Open({.file = "bad.ogg", .label = "SE"}, /*loop=*/false); },
                ThrowsMessage<AssetError>(HasSubstr("bad.ogg")));

    const std::thread::id here = std::this_thread::get_id();
    const std::vector<std::pair<std::string, std::thread::id>> reads = assets.reads();
    ASSERT_THAT(reads, SizeIs(3));
    EXPECT_EQ(reads[0].first, "tone.ogg");
    EXPECT_NE(reads[0].second, here);
    EXPECT_EQ(reads[1].first, "bad.ogg");
    EXPECT_EQ(reads[2], std::pair(std::string("bad.ogg"), here));
}

TEST(SoundTest, ATunePreparedAheadIsReadOnAnotherThreadForItsNextOpenAloneAndAFaultInItIsReportedWhereItIsOpened) {
    WatchedOutput watched({"first.ogg", "last.ogg"});
    auto& [assets, log, output] = watched;
    const auto prepare = [&](const char* file, std::size_t reads) {
        output.Prepare({.file = file, .label = "BGM"});
        watched.AwaitReads(reads);
    };
    prepare("first.ogg", 1);
    prepare("last.ogg", 2);

    // Opened ahead as a loop, it plays as it is asked to.
    const auto last = output.Open({.file = "last.ogg", .label = "BGM"}, /*loop=*/false);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(PlaysToItsEnd(*last));
    for (const char* file : {"last.ogg", "first.ogg"})
        EXPECT_NE(output.Open({.file = file, .label = "BGM"}, true), nullptr);
    prepare("bad.ogg", 5);
    EXPECT_THAT([&] { output.Open({.file = "bad.ogg", .label = "BGM"}, /*loop=*/true); },
                ThrowsMessage<AssetError>(HasSubstr("bad.ogg")));

    const std::thread::id here = std::this_thread::get_id();
    using Read = std::pair<std::string, bool>;
    std::vector<Read> reads;
    for (const auto& [file, thread] : assets.reads()) reads.emplace_back(file, thread == here);
    EXPECT_THAT(reads, ElementsAre(Read("first.ogg", false), Read("last.ogg", false), Read("last.ogg", true),
                                   Read("first.ogg", true), Read("bad.ogg", false), Read("bad.ogg", true)));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST(SoundTest, WithoutADeviceThereIsOneWarningAndSilence) {
    ::setenv("SDL_AUDIODRIVER", "none", /*replace=*/1);
    const MemoryAssets assets;
    TestLog log;
    SdlSoundOutput output(assets, log);
    EXPECT_EQ(output.Open({.label = "BGM"}, true), nullptr);
    EXPECT_EQ(output.Open({.label = "SE"}, false), nullptr);
    EXPECT_THAT(log.lines, SizeIs(1));
}

} // namespace
} // namespace Platform
