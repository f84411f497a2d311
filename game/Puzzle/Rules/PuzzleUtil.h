#pragma once

#include "engine/Core/Random.h"
#include "game/Data/GenerateType.h"
#include "game/Puzzle/Board/PuzzleData.h"

namespace Orlep::Puzzle {

/// What the rules share: random draws, new items, lookups on the board and the reset before a move.
class PuzzleUtil {
public:
    explicit PuzzleUtil(Engine::Random& random) : m_Rand(random) {}

    /// A kind for a refill: one of the stage's, or of all six once the clear sequence has run a cycle or a move's
    /// cascade will not end.
    PieceType GetRandomStandardPiece(const PuzzleData& puzzleData);
    static bool CheckAfterClearGenerate(const PuzzleData& puzzleData);
    /// Whether a move has refilled the board so many times over that its colours can only go on matching, as on a
    /// stage of one colour. Refills then come from all six.
    static bool CheckRunawayCascade(const PuzzleData& puzzleData);
    PieceType GetRandomStandardPieceAfterClear();

    static PieceType GetPieceTypeFromGenerateType(GenerateType type);
    /// Empty for a kind that the editor does not offer for spawning.
    static GenerateType GetGenerateTypeFromPieceType(PieceType type);

    /// A new piece, ready for that cell. The caller puts it there.
    static PiecePtr GenerateItem(PieceType type, PuzzleData& puzzleData, PiecePosition cell);
    static void UpdateLantern(PuzzleData& puzzleData);
    /// Starts every piece's record of the move afresh.
    static void ResetFallInfo(PuzzleData& puzzleData);

    static bool CheckPiecePositionInArea(PiecePosition cell, const PieceData& board) {
        return board.CheckInnerArea(cell);
    }
    static bool CheckPositionInArea(int xMin, int xMax, int yMin, int yMax, const PieceData& board);
    /// Raises std::invalid_argument when the piece is not on the board.
    static PiecePosition GetPiecePosition(const IPiece& piece, const PieceData& board);
    /// The pieces whose first step enters the cell; none while a piece is shown there.
    static std::vector<PiecePtr> GetInFallPathPieceList(const PieceData& board, PiecePosition cell);

    PieceId CreateMissileGuid(const PuzzleData& puzzleData);
    /// Whether a missile in flight has that id.
    static bool CheckSameGuid(PieceId id, const PuzzleData& puzzleData);

    template <typename List>
    void Shuffle(List& list) {
        m_Rand.Shuffle(list);
    }

private:
    Engine::Random& m_Rand;
};

} // namespace Orlep::Puzzle
