#pragma once

#include "game/Data/TutorialType.h"

namespace Orlep {

/// The tutorial of the stage being played, or Empty. The puzzle page sets it.
class IPuzzleTutorialRepository {
public:
    virtual ~IPuzzleTutorialRepository() = default;

    virtual TutorialType tutorialType() const = 0;
    virtual void SetTutorialType(TutorialType type) = 0;
};

} // namespace Orlep
