#pragma once

#include "game/Data/PieceLayer.h"
#include "game/Data/PieceType.h"

#include <string>

namespace Orlep::Puzzle {

enum class PieceFamily {
    /// A free slot, or a stage's stand-in for a random piece.
    Placeholder,
    Standard,
    Item,
    /// An obstacle of one cell.
    Gimmick,
    /// One cell of a curtain, fossil or teacup: an IConnectPiece.
    Connected,
    /// The cell of a block that holds its rules: an IParentPiece.
    Parent,
    /// Any other cell of a block: an IChildPiece.
    Child,
};

/// What is the same for every piece of a kind.
struct PieceClass {
    const char* name;
    PieceFamily family;
    PieceLayer layer = PieceLayer::Piece;
    /// False where a piece can never be swapped.
    bool movable = true;
    /// False where a piece can never fall.
    bool falls = true;

    /// The name in error messages and log lines.
    std::string fullName() const { return std::string("Orlep.Puzzle.") + name; }
    /// Whether its pieces share a parent id with others.
    bool IsGrouped() const { return family >= PieceFamily::Connected; }

    /// Null for the markers and the support items, which are never on a board.
    static const PieceClass* Find(PieceType type);
};

/// A post or a generator stays for the whole stage.
constexpr bool NeverLeaves(PieceType type) {
    return type == PieceType::Post || type == PieceType::Generator;
}

/// In the enumeration each child kind follows its parent's.
constexpr PieceType ChildTypeOf(PieceType parent) {
    return static_cast<PieceType>(static_cast<int>(parent) + 1);
}
constexpr PieceType ParentTypeOf(PieceType child) {
    return static_cast<PieceType>(static_cast<int>(child) - 1);
}

} // namespace Orlep::Puzzle
