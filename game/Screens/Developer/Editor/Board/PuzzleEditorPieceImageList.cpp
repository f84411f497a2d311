/*
 * Builds a table of sprite names by kind, colour and hp once, in the constructor, and answers
 * lookups from it. The Get overloads try an exact match first and then loosen the hp, all through
 * Find, which takes the first entry that fits. The order of insertion therefore decides what a
 * loose lookup returns. The table does not change after construction, so the returned views stay
 * valid as long as the list lives.
 */
#include "game/Screens/Developer/Editor/Board/PuzzleEditorPieceImageList.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"
#include "game/Puzzle/Stage/GimmickLimits.h"

namespace Orlep::Editor {

using namespace Puzzle;

namespace {

// A coloured kind gets its type, colour and hp, joined by underscores, and an uncoloured one skips
// the colour. Treasures and curtains have no hp in the name.
std::string GimmickSprite(const GimmickLimits& limits, PieceType colour, int hp) {
    if (limits.type == PieceType::TreasureParent) return "Target_TreasureParent";
    if (limits.type == PieceType::Curtain) return Describe("Curtain_{0}", colour);
    if (limits.colour == ColourRule::None) return Describe("{0}_{1}", limits.type, hp);
    return Describe("{0}_{1}_{2}", limits.type, colour, hp);
}

} // namespace

std::string KindName(PieceType type) {
    // For example, "TreasureParent" becomes "Treasure".
    return Engine::ReplaceAll(NameOf(type), "Parent", "");
}

PuzzleEditorPieceImageList::PuzzleEditorPieceImageList() {
    for (const std::string_view name : MemberNames(PieceType{})) {
        const PieceType type = MemberNamed<PieceType>(name).value();
        // These are stored with hp 1 and no colour.
        if (type == PieceType::Random || IsStandard(type) || IsItem(type))
            m_ImageList.push_back({type, PieceType::Empty, 1, std::string(name)});
    }
    for (const GimmickLimits& limits : GimmickLimits::All()) {
        // The uncoloured entry comes before the coloured ones, so a lookup without a colour finds
        // it first where the kind allows it.
        AddGimmick(limits, PieceType::Empty);
        for (const PieceType colour : StandardPieceTypes) AddGimmick(limits, colour);
    }
}

void PuzzleEditorPieceImageList::AddGimmick(const GimmickLimits& limits, PieceType colour) {
    if (!limits.AllowsColour(colour)) return;
    // A curtain looks the same whatever its count.
    const int lastHp = limits.type == PieceType::Curtain ? limits.minHp : limits.maxHp;
    // The hp rises, so a lookup without hp finds the lowest. With limits 1 to 3, asking for hp 5
    // falls back to the sprite for 1.
    for (int hp = limits.minHp; hp <= lastHp; ++hp)
        m_ImageList.push_back({limits.type, colour, hp, GimmickSprite(limits, colour, hp)});
}

std::string_view PuzzleEditorPieceImageList::Get(PieceType pieceType, int hp) const {
    const std::string_view exact = Find(pieceType, {}, hp);
    return exact.empty() ? Get(pieceType) : exact;
}

std::string_view PuzzleEditorPieceImageList::Get(PieceType pieceType, PieceType subType, int hp) const {
    // None and Empty both mean that any colour will do.
    if (subType == PieceType::None || subType == PieceType::Empty) return Get(pieceType, hp);
    const std::string_view exact = Find(pieceType, subType, hp);
    return exact.empty() ? Get(pieceType, subType) : exact;
}

std::string_view PuzzleEditorPieceImageList::Get(const IPiece& piece) const {
    return Get(piece.pieceType(), piece.subType(), piece.hp());
}

std::string_view PuzzleEditorPieceImageList::Get(GenerateType generateType) const {
    if (generateType == GenerateType::Empty) return "Icon_Cross";
    const PieceType type = PuzzleUtil::GetPieceTypeFromGenerateType(generateType);
    const GimmickLimits* limits = GimmickLimits::Find(type);
    // Shows a spawned gimmick at full hp. Kinds without limits use 1, the hp they are stored with.
    return Get(type, limits ? limits->maxHp : 1);
}

// A missing colour or hp is replaced by the entry's own value, so that comparison holds for every
// entry.
std::string_view PuzzleEditorPieceImageList::Find(PieceType pieceType, std::optional<PieceType> subType,
                                                  std::optional<int> hp) const {
    for (const PuzzleEditorPieceImageDic& entry : m_ImageList) {
        if (entry.pieceType == pieceType && entry.subType == subType.value_or(entry.subType) &&
            entry.hp == hp.value_or(entry.hp))
            return entry.sprite;
    }
    return {};
}

} // namespace Orlep::Editor
