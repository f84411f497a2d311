#pragma once

#include "game/Data/PieceType.h"

namespace Orlep {

/// One goal of a stage. The type Empty marks a free slot of the list.
struct StageTarget {
    PieceType pieceType = PieceType::None;
    /// How many are still to clear.
    int count = 0;

    bool IsUsed() const { return pieceType != PieceType::None && pieceType != PieceType::Empty; }
    bool operator==(const StageTarget&) const = default;
};

} // namespace Orlep
