#pragma once

#include "game/Data/EnumName.h"

#include <array>

namespace Orlep {

/// The store's furniture, saved and logged by number. NOff stands in for N until N is owned.
enum class FacilityId { Empty, A, B, C, D, E, F, G, Ha, Hb, I, J, K, L, M, N, O, P, Q, NOff, Daruma, Manekineko };

constexpr auto MemberNames(FacilityId) {
    return std::to_array<std::string_view>({"Empty", "A",  "B", "C",    "D",      "E",         "F", "G",
                                            "Ha",    "Hb", "I", "J",    "K",      "L",         "M", "N",
                                            "O",     "P",  "Q", "NOff", "Daruma", "Manekineko"});
}

/// The goods on the shelves, which empty as the day's stock runs down.
enum class FacilityStock {
    None,
    FHalf,
    HaHalf,
    FFull,
    HaFull,
    CFull,
    HbFull,
    BFull,
    IFull,
    AFull,
    GFull,
    DFull,
    EFull
};

constexpr auto MemberNames(FacilityStock) {
    return std::to_array<std::string_view>({"None", "FHalf", "HaHalf", "FFull", "HaFull", "CFull", "HbFull", "BFull",
                                            "IFull", "AFull", "GFull", "DFull", "EFull"});
}

} // namespace Orlep
