#pragma once

#include "game/Data/EnumName.h"
#include "game/Data/PieceType.h"

#include <string>

/// The pictures of a kind of piece away from the board. Showing one that does not exist is an error that names it.
namespace Orlep::Puzzle::PuzzleSpriteGetter {

inline std::string GetPieceSprite(PieceType type) {
    return NameOf(type);
}

inline std::string GetTargetSprite(PieceType type) {
    return "Target_" + GetPieceSprite(type);
}

} // namespace Orlep::Puzzle::PuzzleSpriteGetter
