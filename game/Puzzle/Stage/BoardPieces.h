#pragma once

#include "game/Puzzle/Board/PieceData.h"
#include "game/Puzzle/Pieces/GroupedPiece.h"

#include <vector>

namespace Orlep::Puzzle {

/// A piece with the slot that it stands in.
struct PlacedPiece {
    PiecePosition cell;
    PieceLayer layer;
    PiecePtr piece;
};

/// For a piece of a block or of a connected obstacle.
inline const std::string& ParentIdOf(const PlacedPiece& placed) {
    return placed.piece->As<GroupedPiece>()->parentId();
}

/// Every piece outside the holes, in scan order and without the free slots.
inline std::vector<PlacedPiece> PiecesOn(const PieceData& board) {
    std::vector<PlacedPiece> pieces;
    for (const PiecePosition cell : board.cells())
        for (const PieceLayer layer : AllPieceLayers)
            if (!board.Get(cell).blank() && board.Get(cell).Holds(layer))
                pieces.push_back({cell, layer, board.Get(cell)[layer]});
    return pieces;
}

/// The same for one family.
inline std::vector<PlacedPiece> PiecesOn(const PieceData& board, PieceFamily family) {
    std::vector<PlacedPiece> pieces = PiecesOn(board);
    std::erase_if(pieces, [family](const PlacedPiece& placed) { return placed.piece->pieceClass().family != family; });
    return pieces;
}

} // namespace Orlep::Puzzle
