#pragma once

#include "game/Puzzle/Board/PuzzleData.h"

namespace Orlep::Puzzle {

/// Once for each move in which no bubble burst, one bubble swallows a neighbouring standard piece.
class BubbleGimmickController {
public:
    /// The next spread waits for the next move.
    void Init(const PuzzleData& puzzleData) { m_ErodeTurn = puzzleData.turnCount; }
    /// Decides this move's spread on a settled board, unless that has been done; true when a bubble spread.
    bool Erode(PuzzleData& puzzleData);

    /// Whether the cell holds a bubble that can spread.
    static bool CanProcess(const PieceData& board, PiecePosition cell);
    /// Spreads the bubble in the cell, and records that for the view.
    static void Process(PuzzleData& puzzleData, PiecePosition cell);
    static bool CheckEnableErode(const PieceData& board, PiecePosition cell);

private:
    /// The number of moves left at the last decision.
    int m_ErodeTurn = 0;
};

} // namespace Orlep::Puzzle
