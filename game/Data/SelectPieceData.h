#pragma once

#include "game/Data/PieceLayer.h"
#include "game/Data/PiecePosition.h"
#include "game/Data/PieceType.h"

#include <string>

namespace Orlep {

/// A piece chosen in the stage editor's palette, as the piece factory takes it.
struct SelectPieceData {
    /// Empty means that the footprint is erased.
    PieceType pieceType = PieceType::Empty;
    PieceType subType = PieceType::Empty;
    PieceLayer pieceLayer = PieceLayer::Piece;
    int hp = 1;
    /// The footprint, in columns and rows.
    PiecePosition size{1, 1};
    /// The name of the palette's picture.
    std::string sprite;
    std::string treasureViewName;
    /// The id that the cells of one block or connected group share.
    std::string id;

    /// What erases the footprint that `source` would cover.
    static SelectPieceData CreateEraseData(SelectPieceData source) {
        source.pieceType = PieceType::Empty;
        return source;
    }
};

} // namespace Orlep
