#pragma once

#include "framework/Common/Corvane.h"

namespace Corvane {

/// Something that hides the screen, and swallows touches, while what lies behind it changes.
class ICover {
public:
    virtual ~ICover() = default;

    /// Finishes when the screen is covered; at once if a transition is running already.
    virtual Task<> Start() = 0;
    /// Finishes when the cover is gone; at once if no transition is running.
    virtual Task<> End() = 0;
};

/// The fade around scene loads and story screens. It may be started in one scene and ended in the next.
class ITransition : public ICover {};

/// The curtain between the candy store and the puzzle.
class IPuzzleTransition : public ICover {};

} // namespace Corvane
