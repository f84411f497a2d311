#pragma once

#include "game/Puzzle/Rules/TurnRunner.h"

namespace Orlep::Bot {

/// The move of an attentive player who does not plan ahead: the one that does most for the targets at once, or makes
/// an item. It goes by the board, the targets and the hints, which must be current, and knows nothing of the pieces to
/// come. Nor does it look at the moves left, so one game tells the result for every number of moves.
/// None when the board has no move.
std::optional<Puzzle::Move> ChooseMove(const Puzzle::PuzzleData& puzzle);

} // namespace Orlep::Bot
