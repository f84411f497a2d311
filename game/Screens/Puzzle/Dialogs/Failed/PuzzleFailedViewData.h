#pragma once

#include "game/Data/DifficultyLevel.h"
#include "game/Data/SupportItemId.h"

#include <vector>

namespace Orlep {

/// The two offers of a lost stage, and what giving up would cost.
struct PuzzleFailedViewData {
    DifficultyLevel level = DifficultyLevel::Normal;
    bool isChallenge = false;
    int coinCost = 0;
    bool canViewAd = false;
    // An offer's moves are its base and what the attempts at this stage have added.
    int moveBaseCoin = 0;
    int moveAddCoin = 0;
    int moveBaseAd = 0;
    int moveAddAd = 0;
    std::vector<SupportItemId> coinContinueItems{};
    int streakId = 0;
    bool isBarrier = false;
    int hasCoin = 0;
    bool isSkipAd = false;
};

} // namespace Orlep
