#pragma once

#include "engine/Core/Stream.h"

namespace Orlep {

/// The options dialog of the puzzle.
class IGameOption {
public:
    virtual ~IGameOption() = default;

    /// Each time the player switches the music on or off in it.
    virtual Engine::Stream<bool> changeBgmEnable() = 0;
};

} // namespace Orlep
