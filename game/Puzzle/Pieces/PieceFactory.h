#pragma once

#include "game/Data/SelectPieceData.h"
#include "game/Puzzle/Pieces/IPiece.h"

namespace Orlep::Puzzle {

/// The one table that ties each kind to its class. A kind that is never on a board raises std::domain_error.
/// The pieces made have no id yet.
class PieceFactory {
public:
    static const PieceClass& GetClassType(PieceType type);
    /// A piece that appears during play. A kind that cannot raises std::invalid_argument.
    static PiecePtr Create(PieceType type);
    /// A piece as the stage editor places it. Each kind takes only the values that its author may choose.
    static PiecePtr Create(const SelectPieceData& selection);
    /// A piece of any kind with its class's defaults, to be filled from a file or from another piece.
    static PiecePtr CreateDefault(PieceType type);

    static bool HasClass(PieceType type);
    static bool CanCreateInPlay(PieceType type);
};

} // namespace Orlep::Puzzle
