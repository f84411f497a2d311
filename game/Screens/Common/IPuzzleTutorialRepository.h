#pragma once

#include "game/Data/TutorialType.h"
#include "game/Screens/Common/RequestSlot.h"

namespace Orlep {

/// The tutorial of the stage being played, or Empty. The puzzle page sets it; the tutorial checker and views read it.
struct PuzzleTutorialRequest {
    TutorialType tutorialType = TutorialType::Empty;
};

using IPuzzleTutorialRepository = IRequestSlot<PuzzleTutorialRequest>;
using PuzzleTutorialRepository = RequestSlot<PuzzleTutorialRequest>;

} // namespace Orlep
