#pragma once

#include "game/Data/Parameter.h"
#include "game/Data/PlayerData.h"
#include "game/Screens/Puzzle/Dialogs/Failed/PuzzleFailedViewData.h"

namespace Orlep {

/// The price, moves and items of the next continue. The moves grow with the attempts at the stage, sooner on an easy
/// one; the price and the items grow with the continues bought in this play.
PuzzleFailedViewData MakeContinueOffer(const PlayerData& player, DifficultyLevel level, IParameter& parameter);

} // namespace Orlep
