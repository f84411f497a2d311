#pragma once

#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Puzzle/Stage/StageData.h"

#include <string>
#include <vector>

namespace Orlep::Puzzle {

// The two sets of rules in docs/stage-rules.md.

/// One broken rule.
struct StageFault {
    /// The empty position for a rule about the whole stage.
    PiecePosition cell = PiecePosition::empty();
    std::string rule;

    /// As in "cell (3, 4): Grass has 1 to 3 hit points, not 5".
    std::string ToString() const;
};

using StageFaults = std::vector<StageFault>;

/// Whether a stage may ask for that kind. A mix-all block counts as MixParent.
bool CanBeTarget(PieceType type);

/// Only that the board is a rectangle of a legal size.
StageFaults CheckBoardShape(const StageData& stage);
/// What the game needs in order to play a stage at all.
StageFaults CheckLoadable(const StageData& stage);
/// The same for a puzzle read from the suspend file.
StageFaults CheckLoadable(const PuzzleData& puzzle);
/// Whether every refill can stop matching: a spawn point that drops a single colour keeps a cascade going for ever.
StageFaults CheckColoursSettle(const StageData& stage);
/// What a stage must keep to before players get it. This includes being loadable.
StageFaults CheckFitToShip(const StageData& stage);

/// Raises std::runtime_error with the first fault, if there is one.
void RequireNone(const StageFaults& faults);

} // namespace Orlep::Puzzle
