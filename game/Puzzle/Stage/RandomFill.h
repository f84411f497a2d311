#pragma once

#include "game/Puzzle/Board/PuzzleData.h"

namespace Orlep::Puzzle {

/// Gives each cell that holds Random in the source a standard piece that makes no match, row by row from the bottom.
/// Where no kind fits it goes back and tries other kinds in the cells before; when that leads nowhere, or takes too
/// long, it raises std::runtime_error.
void FillRandomCells(PuzzleData& puzzleData, const PieceData& source);

} // namespace Orlep::Puzzle
