#pragma once

#include "game/Data/PiecePosition.h"
#include "game/Data/PieceType.h"

#include <span>
#include <string_view>

namespace Orlep::Puzzle {

/// Which sub types a kind may have.
enum class ColourRule {
    /// Only Empty.
    None,
    /// Any standard kind.
    Required,
    /// Any standard kind, or Empty.
    Optional,
    /// Piece01 to Piece04.
    FirstFour,
};

/// What an author may choose for one kind of obstacle. The pictures and the editor's palette cover exactly this.
struct GimmickLimits {
    PieceType type;
    int minHp = 1;
    int maxHp = 1;
    ColourRule colour = ColourRule::None;
    /// The cells that a block covers. A treasure's picture sets its size instead.
    PiecePosition size{1, 1};

    bool AllowsColour(PieceType subType) const;

    /// Every obstacle that an author places; the child kinds come with their parents.
    static std::span<const GimmickLimits> All();
    /// Null for any other kind.
    static const GimmickLimits* Find(PieceType type);
};

/// One of the treasures' pictures.
struct TreasureShape {
    std::string_view imageName;
    PiecePosition size;

    static std::span<const TreasureShape> All();
    static const TreasureShape* Find(std::string_view imageName);
};

} // namespace Orlep::Puzzle
