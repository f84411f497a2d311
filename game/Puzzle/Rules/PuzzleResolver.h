#pragma once

#include "game/Puzzle/Rules/PuzzleItemDamageResolver.h"

namespace Orlep::Puzzle {

class PieceMatcher;

/// One pass over the board: matches, items, their damage, the items that the matches make, and then everything that
/// obstacles do once a pass. It leaves in the puzzle the records from which the view shows all that.
class PuzzleResolver {
public:
    PuzzleResolver(PieceMatcher& matcher, PuzzleItemDamageResolver& items)
        : m_PieceMatcher(matcher), m_ItemDamageResolver(items) {}

    /// The swap or the tapped cell is given only in the first pass of a move. True when something happened, or when
    /// a sweep, a missile or a recoloured piece is still pending.
    bool Resolve(PuzzleData& puzzleData, const SwapData& swapData, PiecePosition selectPosition, bool resolveAllItem);
    /// A pass of the clear sequence, in which every item goes off.
    bool ResolveAllItem(PuzzleData& puzzleData) {
        return Resolve(puzzleData, SwapData::empty(), PiecePosition::empty(), true);
    }

    /// For the sweeps and the missiles, which end between passes.
    PuzzleItemDamageResolver& items() const { return m_ItemDamageResolver; }

private:
    PieceMatcher& m_PieceMatcher;
    PuzzleItemDamageResolver& m_ItemDamageResolver;
};

} // namespace Orlep::Puzzle
