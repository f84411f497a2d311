#pragma once

#include "engine/Scene/Component.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep::Puzzle {

class PuzzleAudioController;

/// Lets the animator on its node make sounds: `<Event name="PlaySE" text="PZL_010"/>`.
class PuzzleSEHandler final : public Component {
public:
    PuzzleSEHandler(Node& node, PuzzleAudioController& audio);

    void PlaySE(const std::string& name);

private:
    PuzzleAudioController& m_Audio;
};

/// The sounds of the shuffle banner come the same way.
using ShuffleEffect = PuzzleSEHandler;

} // namespace Orlep::Puzzle
