#pragma once

#include "game/Puzzle/Board/PuzzleData.h"

#include <vector>

namespace Orlep::Puzzle {

using Cells = std::vector<PiecePosition>;

/// The matches that run through one cell. A shape that is not there has no cells.
///
/// Only standard pieces at rest match, and none that a barrier covers or that a missile or a rainbow has reserved.
/// Lines and squares also wait until no piece of their whole region of one kind is moving or changing.
struct MatchShapes {
    static constexpr std::size_t ShortestLine = 3;
    static constexpr std::size_t RocketLine = 4;
    /// Also the most cells that a line lists.
    static constexpr std::size_t RainbowLine = 5;

    Cells horizontal;
    Cells vertical;
    /// An L, a T, or a plus of more than five cells, with its crossing in the cell.
    Cells bomb;
    Cells square;

    static MatchShapes At(const PuzzleData& puzzleData, PiecePosition cell);

    bool empty() const { return horizontal.empty() && vertical.empty() && bomb.empty() && square.empty(); }
    bool HasRainbowLine() const { return horizontal.size() >= RainbowLine || vertical.size() >= RainbowLine; }
    /// The horizontal line followed by the vertical one.
    Cells Lines() const;
};

} // namespace Orlep::Puzzle
