#pragma once

#include "game/Data/SaveData.h"

#include <functional>

namespace Orlep {

/// How far a player has got, for a game that starts in the store. The opening and the first episode are behind them,
/// and the first customer is still to come.
struct StoreProgress {
    enum class Tutorials {
        AllDone,
        DueFromThisStage, ///< Only those of the earlier stages are done.
    };

    int stageNum = 1; ///< The bonus stages up to and at this one have been played.
    int coins = 0;
    int storyPoints = 0;
    int hearts = 3;
    int chapter = 1;
    Season season = Season::Spring;
    Tutorials tutorials = Tutorials::AllDone;
    bool hasEveryFacility = false;

    /// Changes anything else, last.
    std::function<void(SaveData&)> edit{};
};

} // namespace Orlep
