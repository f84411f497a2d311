#pragma once

#include "engine/Scene/Animator.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep::Puzzle {

class PuzzleAudioController;

/// The banner that announces a shuffle. It covers the screen while it plays, and is hidden otherwise.
class ShuffleAnimation final : public Component {
public:
    struct Deps {
        PuzzleAudioController& audio;
    };
    ShuffleAnimation(Node& node, Deps deps);

    Task<> PlayAsync();

private:
    Animator& m_Animator = Bind<Animator>();
};

} // namespace Orlep::Puzzle
