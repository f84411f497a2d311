#pragma once

#include "game/Data/SelectPieceData.h"

#include <vector>

namespace Orlep::Editor {

/// One tile of the palette.
struct PaletteEntry {
    /// Such as "Grass", "Cardboard_Piece02", "Fossil_3" or "TreasurePieceC".
    std::string name;
    SelectPieceData data;
    int hpMin = 1;
    int hpMax = 1;

    /// All that an author may place, in the palette's order.
    static std::vector<PaletteEntry> All();
};

} // namespace Orlep::Editor
