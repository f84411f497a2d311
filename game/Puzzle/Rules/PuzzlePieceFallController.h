#pragma once

#include "game/Puzzle/Board/PuzzleData.h"

namespace Orlep::Puzzle {

class Gravity;
class PuzzleUtil;

/// One fall pass puts every piece into its final cell at once, refills the board and lets kites rise, and leaves
/// on each piece the path that the view is to show. Between passes, two queues hold the views back: spawned pieces
/// start one after the other, and falling pieces stop in front of those that a rainbow has reserved.
class PuzzlePieceFallController {
public:
    explicit PuzzlePieceFallController(PuzzleUtil& util) : m_Util(util) {}

    /// Forgets the last board.
    void Init() { m_FallPathIndex.clear(); }
    /// True when a piece fell, slid or spawned; a kite's rise does not count.
    bool Fall(PuzzleData& puzzleData);

    /// Releases the next piece that waits to enter `cell` from `before`, unless one is still shown in either.
    void ResetFallPause(PiecePosition before, PiecePosition cell);
    static void SetRainbowPause(PuzzleData& puzzleData);
    static void ResetRainbowPause(PuzzleData& puzzleData);

    static bool CheckFalling(const PuzzleData& puzzleData);
    static bool CheckDiagonalFalling(const PuzzleData& puzzleData);

private:
    struct Entrant {
        /// The second cell of the piece's path.
        PiecePosition firstStep;
        PiecePtr piece;
    };

    /// Fills every cell that can be fed, and returns the cells that fed one.
    std::vector<PiecePosition> Spawn(PuzzleData& puzzleData, const Gravity& gravity);
    void IndexFallPaths(const PieceData& board);

    PuzzleUtil& m_Util;
    std::vector<Entrant> m_FallPathIndex;
};

} // namespace Orlep::Puzzle
