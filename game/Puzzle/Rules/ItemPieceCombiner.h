#pragma once

#include "game/Puzzle/Board/PuzzleData.h"

namespace Corvane {
class ILogger;
}

namespace Orlep::Puzzle {

class PuzzleUtil;

/// What two items do when one is swapped onto the other. Every effect is centred where the dragged one landed.
/// A rainbow with another kind of item has a hint priority here, but acts through its sweep.
class ItemPieceCombiner {
public:
    ItemPieceCombiner(PuzzleUtil& util, Corvane::ILogger& logger) : m_Util(util), m_Logger(logger) {}

    /// Whether the swap, which has been carried out, was one of two items.
    static bool CheckCombine(const PuzzleData& puzzleData, const SwapData& swapData);
    /// The damage of a pair without a missile, which is also recorded; nothing for any other swap.
    static DamageData Resolve(PuzzleData& puzzleData, const SwapData& swapData);
    /// The same for a pair with a missile, whose missiles are launched too.
    DamageData ResolveMissile(PuzzleData& puzzleData, const SwapData& swapData);
    /// Empty unless both are items.
    static HintPriority GetHintPriority(const IPiece& basePiece, const IPiece& swapPiece);

private:
    DamageData CreateMissileDamage(const PuzzleData& puzzleData, PiecePosition usePosition);

    PuzzleUtil& m_Util;
    Corvane::ILogger& m_Logger;
};

} // namespace Orlep::Puzzle
