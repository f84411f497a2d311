/*
 * Sends six requests for one sound through the audio controller at a fixed spacing and counts how
 * many reach the player behind it.
 */
#include "game/Screens/Puzzle/PuzzleAudioController.h"

#include "tests/doubles/AudioDoubles.h"
#include "tests/support/TestLoop.h"

namespace Orlep::Puzzle {
namespace {

struct CountingPlayer : Mock::MockAudioPlayer {
    using MockAudioPlayer::MockAudioPlayer;
    // Counts what the controller lets through, whatever the sound.
    void PlaySE(std::string_view, bool) override { ++plays; }
    int plays = 0;
};

TEST(PuzzleAudioControllerTest, DropsWhatWouldPileUp) {
    struct Case {
        const char* sound;
        int framesApart;
        int plays;
    };
    // Six requests two frames apart span ten frames: PZL_116 then plays once, but at 31 frames
    // apart all six times. Within a single frame PZL_002 plays once and the other sound three
    // times. An empty name plays nothing.
    for (const auto& [sound, framesApart, plays] : {Case{"PZL_002", 0, 1},
                                                    {"PZL_002", 2, 5},
                                                    {"PZL_116", 2, 1},
                                                    {"PZL_116", 31, 6},
                                                    {"Other", 0, 3},
                                                    {"", 0, 0}}) {
        TestLoop time;
        CountingPlayer player(time.loop);
        PuzzleAudioController gate(time.loop, player);
        for (int request = 0; request < 6; ++request) {
            gate.PlaySE(sound);
            time.Frames(framesApart);
        }
        EXPECT_EQ(player.plays, plays) << sound << ", " << framesApart << " frames apart";
    }
}

} // namespace
} // namespace Orlep::Puzzle
