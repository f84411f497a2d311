/*
 * Wears a bubble down and, when its hit points run out, puts what it held in its place. Both
 * damage entries end in Hit, which returns the bubble itself or the result of GeneratePiece for
 * the caller to store.
 */
#include "game/Puzzle/Pieces/BubblePiece.h"

#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Puzzle/Pieces/PieceFactory.h"

namespace Orlep::Puzzle {

PiecePtr BubblePiece::ApplyDamage(int damage, PuzzleData& puzzleData, PieceId srcId) {
    // A source whose hit is already recorded changes nothing.
    return RecordHit(srcId) ? Hit(damage, puzzleData) : shared_from_this();
}

PiecePtr BubblePiece::ApplyNearMatchDamage(const NearMatchData&, PuzzleData& puzzleData) {
    return Hit(1, puzzleData);
}

PiecePtr BubblePiece::Hit(int damage, PuzzleData& puzzleData) {
    LoseHp(damage);
    if (hp() > 0) return shared_from_this();
    puzzleData.SubTargetCount(*this);
    puzzleData.bubbleErased = true;
    return GeneratePiece(puzzleData);
}

PiecePtr BubblePiece::GeneratePiece(PuzzleData& puzzleData) {
    // After the first release the stored id leads back to the same piece, so a repeated call
    // admits no second one.
    if (!m_GeneratedId.empty()) return puzzleData.pieceList.Find(m_GeneratedId);
    if (subType() == PieceType::Empty) return MakeEmptyPiece();

    const PiecePosition cell = puzzleData.pieceList.GetPosition(*this);
    PiecePtr released = puzzleData.Admit(PieceFactory::Create(subType()), cell);
    released->fallStartPosition = cell;
    released->fallInfo.Reset(cell);
    m_GeneratedId = released->id();
    return released;
}

} // namespace Orlep::Puzzle
