#pragma once

#include "game/Puzzle/Rules/MatchShapes.h"

namespace Orlep::Puzzle {

/// What a scan of the board found. No list holds a cell twice.
struct MatchResult {
    Cells matched;

    // Where an item may be made. Several candidates can lie in one region: the resolver chooses.
    Cells rainbow;
    Cells bomb;
    Cells missile;
    Cells rocketH;
    Cells rocketV;
};

/// Finds the matches of a board, and the moves that would make one.
class PieceMatcher {
public:
    explicit PieceMatcher(Engine::Random& random) : m_Rand(random) {}

    /// `swapData` is the swap that has just been carried out, or an empty one in the later passes of a move.
    MatchResult Check(const PuzzleData& puzzleData, const SwapData& swapData);
    /// Whether the cell lies in a line or a square.
    static bool CheckSingle(const PuzzleData& puzzleData, PiecePosition cell);
    /// Rebuilds the puzzle's list of hints, best first. The board is left as it was, and no chance is used up.
    static void Hint(PuzzleData& puzzleData);

private:
    PiecePosition GetItemGeneratePosition(const Cells& group, const PieceData& board, const SwapData& swapData);

    Engine::Random& m_Rand;
};

} // namespace Orlep::Puzzle
