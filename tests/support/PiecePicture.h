/*
 * Works out from a piece's type, subType and hp the name of the picture it should show. Standard
 * pieces and items go by their type alone, and the others are told apart in the switch.
 */
#pragma once

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Pieces/ConnectedPieces.h"

namespace Orlep::Puzzle {

/// The picture that a piece must show once all is still; empty for none.
inline std::string PictureOf(const IPiece& piece) {
    using enum PieceType;
    const PieceType type = piece.pieceType();
    if (IsStandard(type) || IsItem(type)) return NameOf(type);
    // Has to precede the switch, whose default would name a picture for a child with hp left.
    if (piece.pieceClass().family == PieceFamily::Child) return "";
    switch (type) {
    case Post: return "Post_1";
    case Cardboard:
    case Bubble:
    case Generator: return Describe("{0}_{1}_{2}", type, piece.subType(), piece.hp());
    case Curtain: return piece.As<CurtainPiece>()->IsParent() ? Describe("Curtain_{0}", piece.subType()) : "";
    case MixParent: return Describe("Mix_{0}", piece.subType());
    case LanternParent: return Describe("Lantern_{0}", piece.subType());
    case MixAllParent: return "MixAll";
    case CupboardParent: return "Cupboard";
    case TreasureParent: return piece.As<TreasureParentPiece>()->imageName();
    // With hp 2 the name ends in "_2"; at 0 there is no picture.
    default: return piece.hp() > 0 ? Describe("{0}_{1}", type, piece.hp()) : "";
    }
}

} // namespace Orlep::Puzzle
