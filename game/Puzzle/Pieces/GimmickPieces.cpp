/*
 * Applies the special damage rules of one-cell obstacles and returns the piece that is to stand in
 * the slot. The subclasses filter a hit first or act on its result, and leave the wearing down to
 * GimmickPiece or its base.
 */
#include "game/Puzzle/Pieces/GimmickPieces.h"

#include "game/Puzzle/Board/PuzzleData.h"

namespace Orlep::Puzzle {

namespace {

PiecePtr PayIfGone(PiecePtr remainder, PuzzleData& puzzleData) {
    // An empty remainder is the sign that the coin has left; one that survives the hit pays
    // nothing yet.
    if (remainder->isEmpty()) puzzleData.AddCoinCount(1);
    return remainder;
}

} // namespace

PiecePtr GimmickPiece::ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) {
    // For a match touching with three cells, EveryTouch takes three points, while OncePerMatch
    // takes one because RecordHit refuses the repeated id.
    const bool hurts = m_NearMatchRule == NearMatchRule::EveryTouch ||
                       (m_NearMatchRule == NearMatchRule::OncePerMatch && RecordHit(nearMatchData.id));
    return hurts ? WearDown(1, puzzleData) : shared_from_this();
}

PiecePtr CardboardPiece::ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) {
    if (nearMatchData.pieceType == subType()) return GimmickPiece::ApplyNearMatchDamage(nearMatchData, puzzleData);
    // The match is recorded even though its colour does no harm.
    RecordHit(nearMatchData.id);
    return shared_from_this();
}

PiecePtr PigPiece::ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) {
    // With 2 or more points the match is not even recorded.
    return hp() > 1 ? shared_from_this() : GimmickPiece::ApplyNearMatchDamage(nearMatchData, puzzleData);
}

PiecePtr BonusCoinPiece::ApplyDamage(int damage, PuzzleData& puzzleData, PieceId srcId) {
    return PayIfGone(GimmickPiece::ApplyDamage(damage, puzzleData, srcId), puzzleData);
}

PiecePtr BonusCoinPiece::ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) {
    return PayIfGone(GimmickPiece::ApplyNearMatchDamage(nearMatchData, puzzleData), puzzleData);
}

PiecePtr PostPiece::ApplyDamage(int, PuzzleData& puzzleData, PieceId srcId) {
    if (RecordHit(srcId)) {
        // The damage amount is ignored, so a hit of any strength counts once.
        puzzleData.SubTargetCount(*this);
        SetHp(hp() + 1);
    }
    return shared_from_this();
}

PiecePtr PostPiece::ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) {
    return ApplyDamage(1, puzzleData, nearMatchData.id);
}

void KitePiece::ResetTurnInfo(PiecePosition position) {
    BottomExitPiece::ResetTurnInfo(position);
    // Restores what BlockSwapAbove withdrew. The flag starts out false, so a new kite cannot rise
    // before its first reset.
    m_CanAutoSwapThisTurn = true;
}

void BlockKiteRise(IPiece& piece) {
    if (piece.pieceType() == PieceType::Kite) piece.As<KitePiece>()->BlockSwapAbove();
}

} // namespace Orlep::Puzzle
