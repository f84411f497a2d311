/*
 * Makes empty and standard pieces; each type that a StandardPiece is given here passes through
 * RequireStandard before it is stored.
 */
#include "game/Puzzle/Pieces/PlainPieces.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Board/PuzzleData.h"

#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

// Returns the type so that the check can stand in the constructor's initialiser, ahead of the base
// class.
PieceType RequireStandard(PieceType type) {
    if (!IsStandard(type)) throw std::invalid_argument(Describe("{0} is not a standard kind", type));
    return type;
}

} // namespace

PiecePtr MakeEmptyPiece() {
    return std::make_shared<EmptyPiece>();
}

PiecePtr EmptyPiece::Written() {
    auto piece = std::make_shared<EmptyPiece>();
    piece->m_Written = true;
    return piece;
}

StandardPiece::StandardPiece(PieceType type) : PieceBase(RequireStandard(type)) {}

void StandardPiece::Initialize(const IPiece& srcPiece, PieceId srcId, PiecePosition srcViewPosition) {
    PieceBase::Initialize(srcPiece, srcId, srcViewPosition);
    // The base does not copy the kind, so a piece built as Piece01 from a source of Piece03
    // becomes Piece03 here.
    SetPieceType(RequireStandard(srcPiece.pieceType()));
}

bool StandardPiece::ReserveRainbow(PuzzleData& puzzleData) {
    if (!puzzleData.pieceList.CheckInnerArea(nowViewPosition)) return false;
    SetReserveRainbow(true);
    return true;
}

void StandardPiece::ChangeType(PieceType type) {
    SetPieceType(RequireStandard(type));
    SetTypeChanging(true);
}

} // namespace Orlep::Puzzle
