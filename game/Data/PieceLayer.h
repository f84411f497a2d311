#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Orlep {

/// The slots of a board cell, from the back to the front. Max is their number.
enum class PieceLayer {
    None,
    Treasure,
    Hide,
    Piece,
    Hold,
    Barrier,
    Max,
};

/// The members' names, indexed by value, as the stage files spell them.
inline std::span<const std::string_view> MemberNames(PieceLayer) {
    static constexpr std::string_view names[] = {"None", "Treasure", "Hide", "Piece", "Hold", "Barrier", "Max"};
    return names;
}

inline constexpr std::array AllPieceLayers = {PieceLayer::None,  PieceLayer::Treasure, PieceLayer::Hide,
                                              PieceLayer::Piece, PieceLayer::Hold,     PieceLayer::Barrier};

} // namespace Orlep
