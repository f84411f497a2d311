/*
 * Drives the audio player against mock factories and a frame loop stepped by hand, then checks
 * which sounds the factories still report as sounding. Requests are sent with Forget, so they
 * overlap instead of waiting for one another, and Frames advances the loop to a chosen moment of a
 * fade. Music is observed through tunes, effects through sounds.
 */
#include "engine/Core/Random.h"
#include "framework/Audio/AudioBGM.h"
#include "framework/Audio/AudioChannels.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Common/EngineLogger.h"
#include "tests/doubles/AudioDoubles.h"
#include "tests/support/TestLoop.h"

#include <gmock/gmock.h>

namespace Corvane {
namespace {

using namespace Mock;
using testing::ElementsAre;

// Members are initialised in the order of declaration, and each constructor takes objects declared
// above it, so the player has to stay below the parts it joins.
class AudioTest : public testing::Test, public TestLoop {
public:
    EngineLogger logger{log};
    MockAudioRepository repository{loop};
    MockBGMObjectFactory tunes{loop};
    MockAudioObjectFactory sounds{loop};
    AudioBGM bgm{loop, logger, tunes};
    AudioSE se{loop, sounds};
    AudioVoice voice{loop, sounds};
    AudioPlayer player{{loop, repository, bgm, se, voice}};
    IAudioPlayer& audio = player;
};

TEST_F(AudioTest, TheLastTuneAskedForDuringAFadeOutStartsAfterIt) {
    audio.PlayBGM("A").Forget();
    Frames(5);
    audio.StopBGM().Forget();
    // B is displaced by C while A still fades: at 20 frames A sounds alone, at 40 C does.
    audio.PlayBGM("B").Forget();
    audio.PlayBGM("C").Forget();
    Frames(20);
    EXPECT_THAT(tunes.sounding(), ElementsAre("A"));
    Frames(20);
    EXPECT_THAT(tunes.sounding(), ElementsAre("C"));
}

TEST_F(AudioTest, NoRunOfRequestsLeavesTwoTunesOrOneThatCannotBeStopped) {
    Random random(1);
    for (int run = 0; run < 300; ++run) {
        // A zero factor makes the product zero, so some requests follow each other without a frame
        // between them.
        for (int request = 0; request < 6; ++request, Frames(random.Range(0, 4) * random.Range(0, 8))) {
            const std::string tune = random.Range(0, 2) ? "A" : "B";
            switch (random.Range(0, 4)) {
            case 0: audio.PlayBGM(tune).Forget(); break;
            case 1: audio.CrossFadeBGM(tune).Forget(); break;
            case 2: audio.StopBGM().Forget(); break;
            default: audio.ReplayBGM().Forget();
            }
        }
        Frames(80);
        ASSERT_LE(tunes.sounding().size(), 1u) << "run " << run;
        // Even after a random run, a stop must silence the music within three frames.
        audio.StopBGM(1).Forget();
        Frames(3);
        ASSERT_THAT(tunes.sounding(), testing::IsEmpty()) << "run " << run;
    }
}

TEST_F(AudioTest, ReplayingBeforeAnyTuneSilencesTheMusicAndFails) {
    {
        // The inner block destroys the failed task before the errors are read.
        const Task<> replay = audio.ReplayBGM();
        Frames(3);
        EXPECT_TRUE(replay.hasFailed());
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("No tune")));
    EXPECT_THAT(tunes.sounding(), testing::IsEmpty());
    audio.PlayBGM("A").Forget();
    Frames(3);
    const Task<> again = audio.ReplayBGM();
    Frames(3);
    EXPECT_TRUE(again.isDone() && !again.hasFailed());
    EXPECT_THAT(tunes.sounding(), ElementsAre("A"));
}

TEST_F(AudioTest, AnEffectLeavesItsChannelWhenItIsStoppedOrEnds) {
    for (const char* name : {"Pop", "Coin", "Pop"}) audio.PlaySE(name);
    Frames(3);
    // One stop ends one of the two Pops; the other and Coin run out by themselves.
    audio.StopSE("Pop");
    EXPECT_THAT(sounds.sounding(), ElementsAre("Coin", "Pop"));
    Frames(30);
    EXPECT_EQ(se.GetTotalSECount(), 0);
}

} // namespace
} // namespace Corvane
