#include "engine/Services/SoundCatalog.h"
#include "platform/Headless/MemoryAssets.h"
#include "platform/Local/LocalFileSystem.h"
#include "platform/Local/TemporaryFolder.h"
#include "platform/Sdl/MusicStream.h"
#include "platform/Sdl/SdlSoundOutput.h"
#include "tests/support/TestLoop.h"

#include <gmock/gmock.h>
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
