#pragma once

#include "game/Screens/Common/Screens.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Corvane {
class IAudioPlayer;
}

namespace Engine {
class FrameLoop;
}

namespace Orlep::Puzzle {

/// The gate for every sound effect of the puzzle. A cascade asks for dozens within a few frames, so a request is
/// dropped while too many plays of its sound are running, or when that sound has only just been started.
class PuzzleAudioController {
public:
    PuzzleAudioController(const FrameLoop& loop, IAudioPlayer& audioPlayer)
        : m_Loop(loop), m_AudioPlayer(audioPlayer) {}

    /// An empty name plays nothing. A looping play counts as running for good.
    void PlaySE(std::string_view seName, bool loop = false);
    /// Has a sound that the board may play decoded ahead, so that the frame that first plays it does not decode it.
    /// An empty name, or one asked for before, does nothing.
    void Prepare(std::string_view seName);

private:
    struct Plays {
        double lastStart = 0;
        /// When each running play stops counting.
        std::vector<double> ends;
    };

    const FrameLoop& m_Loop;
    IAudioPlayer& m_AudioPlayer;
    std::map<std::string, Plays, std::less<>> m_Plays;
    std::set<std::string, std::less<>> m_Prepared;
};

} // namespace Orlep::Puzzle
