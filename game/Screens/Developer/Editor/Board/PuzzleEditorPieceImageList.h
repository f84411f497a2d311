#pragma once

#include "game/Data/GenerateType.h"
#include "game/Data/SelectPieceData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orlep::Puzzle {
class IPiece;
struct GimmickLimits;
} // namespace Orlep::Puzzle

namespace Orlep::Editor {

/// A kind's name for the author, who places a whole block and not its parent.
std::string KindName(PieceType type);

/// The name of the sprite that stands for a piece in the editor, or an empty one. The first entry that fits holds.
class PuzzleEditorPieceImageList {
public:
    /// Covers all that an author may place.
    PuzzleEditorPieceImageList();

    std::string_view Get(PieceType pieceType) const { return Find(pieceType, {}, {}); }
    std::string_view Get(PieceType pieceType, PieceType subType) const { return Find(pieceType, subType, {}); }
    std::string_view Get(PieceType pieceType, int hp) const;
    /// Falls back to another hp, but never to another colour.
    std::string_view Get(PieceType pieceType, PieceType subType, int hp) const;
    std::string_view Get(const SelectPieceData& data) const { return Get(data.pieceType, data.subType, data.hp); }
    std::string_view Get(const Puzzle::IPiece& piece) const;
    std::string_view Get(GenerateType generateType) const;

private:
    struct PuzzleEditorPieceImageDic {
        PieceType pieceType;
        PieceType subType;
        int hp;
        std::string sprite;
    };

    void AddGimmick(const Puzzle::GimmickLimits& limits, PieceType colour);
    std::string_view Find(PieceType pieceType, std::optional<PieceType> subType, std::optional<int> hp) const;

    std::vector<PuzzleEditorPieceImageDic> m_ImageList;
};

} // namespace Orlep::Editor
