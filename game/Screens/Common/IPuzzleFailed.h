#pragma once

#include "engine/Core/Stream.h"
#include "game/Data/ContinueData.h"

namespace Orlep {

/// The dialog that offers to continue a lost stage, or to give it up.
class IPuzzleFailed {
public:
    virtual ~IPuzzleFailed() = default;

    /// Whether it was opened by quitting from the options, rather than by running out of moves.
    virtual bool bySuspend() const = 0;
    virtual void SetBySuspend(bool bySuspend) = 0;
    virtual Engine::Stream<ContinueData> onContinue() const = 0;
};

} // namespace Orlep
