#pragma once

#include "game/Data/SupportItemId.h"

#include <vector>

namespace Orlep {

/// What one start of a stage costs: a heart and the items brought into it. Starts are numbered, and the player's save
/// keeps the number of the last one paid for, so that a stage resumed from its own file pays only if its save never
/// did, whichever of the two files a kill left behind.
struct StageFee {
    /// 0 for a stage that costs nothing.
    int number = 0;
    std::vector<SupportItemId> items;
};

} // namespace Orlep
