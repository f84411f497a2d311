#pragma once

#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// The settings dialog, as the scenes' music sees it.
class ISetting {
public:
    virtual ~ISetting() = default;

    /// The player has switched the music on or off.
    virtual Stream<bool> changeBgmEnable() const = 0;
};

} // namespace Orlep
