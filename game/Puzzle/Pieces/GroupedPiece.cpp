/*
 * Gives all obstacles of several cells the same damage frame. Both damage entries hand the hit to
 * a private hook and return the piece itself, so a subclass can change the effect of a hit but
 * cannot leave the slot empty through it.
 */
#include "game/Puzzle/Pieces/GroupedPiece.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Board/PuzzleData.h"

#include <stdexcept>

namespace Orlep::Puzzle {

void GroupedPiece::Initialize(const IPiece& srcPiece, PieceId srcId, PiecePosition srcViewPosition) {
    // Checked before anything is taken over; it also ensures that the cast below finds a
    // GroupedPiece.
    if (srcPiece.pieceType() != pieceType())
        throw std::invalid_argument(Describe("{0}とは異なる型で初期化を行おうとしています : {1}", NameInErrors(),
                                             srcPiece.pieceClass().fullName()));
    PieceBase::Initialize(srcPiece, srcId, srcViewPosition);
    m_ParentId = srcPiece.As<GroupedPiece>()->m_ParentId;
}

PiecePtr GroupedPiece::ApplyDamage(int damage, PuzzleData& puzzleData, PieceId srcId) {
    OnItemHit(damage, puzzleData, srcId);
    return shared_from_this();
}

PiecePtr GroupedPiece::ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) {
    OnNearMatch(nearMatchData, puzzleData);
    return shared_from_this();
}

void GroupedPiece::TakeOffBoard(const IPiece& piece, PuzzleData& puzzleData) {
    // The position is looked up here, so the piece must still be on the board.
    puzzleData.SetEmptyPiece(puzzleData.pieceList.GetPosition(piece), piece.layer());
}

} // namespace Orlep::Puzzle
