/*
 * Looks up, numbers and prints a cell's neighbour flags, whose order must match
 * IConnectPiece::Directions.
 */
#include "game/Screens/Puzzle/Pieces/ConnectionPattern.h"

#include "game/Puzzle/Pieces/ConnectedPieces.h"

#include <algorithm>

namespace Orlep::Puzzle {

bool ConnectionPattern::Has(PiecePosition step) const {
    const auto& directions = IConnectPiece::Directions;
    // For a step that is not listed, find returns the end and the index becomes the list's length;
    // at() throws for 8 or more.
    return flags.at(static_cast<std::size_t>(std::ranges::find(directions, step) - directions.begin()));
}

int ConnectionPattern::index() const {
    int bits = 0;
    // Upper and right neighbours set bits 0 and 2, which gives 1 + 4 = 5.
    for (std::size_t bit = 0; bit < flags.size(); ++bit) bits |= flags[bit] << bit;
    return bits;
}

std::string ConnectionPattern::ToString() const {
    constexpr std::array<std::string_view, 8> Arrows = {"[↑:", " ↗:", " →:", " ↘:", " ↓:", " ↙:", " ←:", " ↖:"};
    std::string text;
    for (std::size_t index = 0; index < flags.size(); ++index)
        text.append(Arrows[index]).append(flags[index] ? "●" : "○");
    return text + "]";
}

std::string ConnectionPattern::ToGridString() const {
    std::string text;
    // Up is positive y, so the top row comes first.
    for (const int y : {1, 0, -1}) {
        if (!text.empty()) text += '\n';
        for (const int x : {-1, 0, 1}) {
            if (x == 0 && y == 0)
                text += "※";
            else
                text += Has({x, y}) ? "■" : "□";
        }
    }
    return text;
}

} // namespace Orlep::Puzzle
