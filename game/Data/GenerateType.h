#pragma once

#include <span>
#include <string_view>

namespace Orlep {

/// What the stage editor offers for a cell's spawn list.
enum class GenerateType {
    Empty,
    Random,
    Piece1,
    Piece2,
    Piece3,
    Piece4,
    Piece5,
    Piece6,
    Daruma,
    Kite,
    Egg,
    Pig,
    Foodcan,
    Capsule,
    RiceCracker,
    Pot,
    BonusCoin,
};

/// The members' names, indexed by value, as the stage files spell them.
inline std::span<const std::string_view> MemberNames(GenerateType) {
    static constexpr std::string_view names[] = {"Empty",   "Random",  "Piece1",      "Piece2", "Piece3",   "Piece4",
                                                 "Piece5",  "Piece6",  "Daruma",      "Kite",   "Egg",      "Pig",
                                                 "Foodcan", "Capsule", "RiceCracker", "Pot",    "BonusCoin"};
    return names;
}

} // namespace Orlep
