#pragma once

#include "game/Puzzle/Stage/StageData.h"

#include <cstdint>

namespace Orlep::Stages {

/// How the bot fared in a number of games of one stage.
struct Trial {
    int plays = 0;
    /// How many moves each win took, fewest first.
    std::vector<int> movesToWin;
    /// Games that ended with moves left but none to make.
    int stuck = 0;
    /// How many moves there were to choose from, on average.
    double choices = 0;

    int wins() const { return static_cast<int>(movesToWin.size()); }
    /// The share of the games that this many moves would have won.
    double WinRate(int moves) const;
};

/// Lets the bot play with that many moves. One seed gives the same games on any machine.
Trial RunTrial(Puzzle::StageData stage, int moves, int plays, std::uint64_t seed);

/// A seed of its own for each stage, so that a stage's games do not depend on which others are played.
std::uint64_t SeedFor(int stageId, std::uint64_t seed);

} // namespace Orlep::Stages
