#pragma once

#include "game/Data/LogIds.h"
#include "game/Data/SupportItemId.h"

#include <vector>

namespace Orlep {

// A stage in play lives in two files: the player's save and the stage's own. Whatever a stage costs is a charge with
// a number of its own, counted on from the last one paid. The stage's file is written first and holds the charges;
// the player's save that follows pays them and keeps the number of the last one paid. So a kill between the two
// leaves a stage that pays as it resumes, and a kill before both leaves everything as it was.

/// What one start of a stage costs: a heart and the items brought into it. Starts are numbered, and the player's save
/// keeps the number of the last one paid for, so that a stage resumed from its own file pays only if its save never
/// did, whichever of the two files a kill left behind.
struct StageFee {
    /// 0 for a stage that costs nothing.
    int number = 0;
    std::vector<SupportItemId> items;
    /// A bonus stage is free, but is numbered all the same, so that its file is known for left over once it has ended.
    bool isFree = false;

    bool operator==(const StageFee&) const = default;
};

/// An item used on the board, or a continue, which the stage's file holds before the player's save has paid for it.
struct ItemCharge {
    int number = 0;
    LogItemId item{};
    /// For a continue: how many the play has had for coins with it, or 0 for one that a video gave.
    int continues = 0;
    bool isContinue = false;

    bool operator==(const ItemCharge&) const = default;
};

} // namespace Orlep
