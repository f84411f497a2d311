/*
 * Checks the mixer with and without a sound output, on a frame loop but without a world. With no
 * output it times each sound by frames; with one, the fake Speaker records what the mixer asks of
 * its voice and decides when the sound has ended.
 */
#include "engine/Services/Mixer.h"

#include "engine/Services/ISoundOutput.h"
#include "engine/Services/SoundCatalog.h"
#include "tests/support/TestLoop.h"

namespace Engine {
namespace {

// Half a second is 30 frames, the number that the frame counts below are built around.
const SoundClip HalfSecond{.name = "SE_Pop", .label = "SE", .seconds = 0.5f};

/// A loudspeaker for one voice at a time.
struct Speaker : ISoundOutput {
    // Keeps no state of its own but writes to the speaker, so a test can still read the result
    // after the voice is gone. Being closed counts as paused.
    struct Voice : IVoice {
        explicit Voice(Speaker& speaker) : speaker(speaker) {}
        ~Voice() override { speaker.paused = true; }
        void SetGain(float gain) override { speaker.gain = gain; }
        void SetPaused(bool paused) override { speaker.paused = paused; }
        bool hasEnded() const override { return speaker.ended; }
        Speaker& speaker;
    };
    std::unique_ptr<IVoice> Open(const SoundClip&, bool) override { return std::make_unique<Voice>(*this); }

    float gain = 0;
    bool paused = true;
    bool ended = false;
};

struct MixerTest : testing::Test, TestLoop {};

TEST_F(MixerTest, ASilentSoundTakesItsTimeAndAPauseDoesNotCount) {
    Mixer mixer(loop);
    const auto once = mixer.CreateSource(HalfSecond, "SE", /*loop=*/false);
    const auto looping = mixer.CreateSource(HalfSecond, "BGM", /*loop=*/true);
    EXPECT_FALSE(once->isPlaying());
    once->Play();
    looping->Play();

    // 20 and 9 frames make 29, just short of the end, and two more pass it. The 100 paused frames
    // do not count, and during them only the looping source is sounding.
    Frames(20);
    once->SetPaused(true);
    Frames(100);
    EXPECT_EQ(mixer.sounding().size(), 1);
    once->SetPaused(false);
    Frames(9);
    EXPECT_TRUE(once->isPlaying());
    Frames(2);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
}

TEST_F(MixerTest, TheSpeakerFollowsSourceGroupAndBackground) {
    // Declared before the mixer, so it outlives the voices that refer to it.
    Speaker speaker;
    Mixer mixer(loop, &speaker);
    auto source = mixer.CreateSource(HalfSecond, "SE", /*loop=*/false);
    source->SetVolume(0.5f);
    source->Play();
    // -20 decibels are a factor of 0.1, which times the source's 0.5 gives 0.05. The other group's
    // volume leaves this source alone.
    EXPECT_TRUE(mixer.SetParameter("SEVolume", -20));
    EXPECT_TRUE(mixer.SetParameter("BGMVolume", -80));
    EXPECT_FALSE(mixer.SetParameter("", 0));
    EXPECT_FLOAT_EQ(speaker.gain, 0.05f);

    mixer.SetSuspended(true);
    EXPECT_TRUE(speaker.paused);
    mixer.SetSuspended(false);
    EXPECT_FALSE(speaker.paused);

    // 40 frames are longer than the clip, but with an output the voice has the last word, and this
    // one has not reported its end.
    Frames(40);
    EXPECT_TRUE(source->isPlaying()) << "its tail is still being heard";
    source.reset();
    EXPECT_TRUE(speaker.paused);
}

} // namespace
} // namespace Engine
