#pragma once

#include "engine/Scene/Animator.h"
#include "framework/Audio/IAudioPlayer.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep::Puzzle {

class PuzzleAudioController;

/// The banner that says that the moves have run out. The dialog that follows it is Orlep::PuzzleFailedView.
class PuzzleFailedView final : public Component {
public:
    struct Deps {
        PuzzleAudioController& audio;
        IAudioPlayer& audioPlayer;
    };
    PuzzleFailedView(Node& node, Deps deps);

    Stream<> onEnd() const { return m_OnEnd; }
    void Play();
    void Dispose() { node().Destroy(); }

private:
    Task<> Move();

    Deps m_Deps;
    Animator& m_Animator = Bind<Animator>();
    Subject<> m_OnEnd;
};

} // namespace Orlep::Puzzle
