/*
 * Two constant tables describe what an author may choose for each obstacle and which pictures a
 * treasure may have. All gives a view of a table and Find a pointer into it, so the results live
 * as long as the program and the caller owns nothing. AllowsColour applies the colour rule of one
 * row to a candidate sub type.
 */
#include "game/Puzzle/Stage/GimmickLimits.h"

#include "game/Puzzle/Pieces/BlockPieces.h"

#include <algorithm>

namespace Orlep::Puzzle {

namespace {

using enum PieceType;

constexpr PiecePosition TwoByTwo{2, 2};

// Members left out of a row take the struct's defaults, so {Pot} means hp 1 to 1, sub type Empty
// only and one cell. The values are positional, so the order of the struct's members matters here.
constexpr GimmickLimits Limits[] = {
    {Grass, 1, 3},
    {Ice, 1, 3},
    {Rope, 1, 2},
    {Wall, 1, 4},
    {RiceCracker},
    {Pot},
    {Capsule, 1, 2},
    {Pig, 1, 2},
    {FoodCan, 1, 3},
    {Egg, 1, 4},
    {Stone, 1, 3},
    {CardboardAll, 1, 3},
    {Cardboard, 1, 3, ColourRule::Required},
    {Daruma},
    {Kite},
    {Post},
    {BonusCoin},
    {Bubble, 1, 1, ColourRule::Optional},
    {Generator, 1, 3, ColourRule::Required},
    {Curtain, 1, 99, ColourRule::Required},
    {Fossil, 1, 3},
    {Teacup},
    {TreasureParent},
    {MixParent, 1, 5, ColourRule::Required, TwoByTwo},
    {MixAllParent, 4, 4, ColourRule::None, TwoByTwo},
    {CupboardParent, 1, CupboardParentPiece::ShutHp, ColourRule::None, TwoByTwo},
    {VaultParent, 1, 5, ColourRule::None, TwoByTwo},
    {FenceParent, 1, 5, ColourRule::None, TwoByTwo},
    {LanternParent, 1, 9, ColourRule::FirstFour, {3, 3}},
};

constexpr TreasureShape Treasures[] = {
    {"TreasurePieceA", {1, 2}}, {"TreasurePieceB", {2, 1}}, {"TreasurePieceC", {2, 4}},
    {"TreasurePieceD", {4, 2}}, {"TreasurePieceE", {3, 5}}, {"TreasurePieceF", {5, 3}},
};

} // namespace

bool GimmickLimits::AllowsColour(PieceType subType) const {
    switch (colour) {
    case ColourRule::Required: return IsStandard(subType);
    case ColourRule::Optional: return IsStandard(subType) || subType == Empty;
    case ColourRule::FirstFour: return std::ranges::find(BlockColours, subType) != BlockColours.end();
    // None ends up here.
    default: return subType == Empty;
    }
}

std::span<const GimmickLimits> GimmickLimits::All() {
    return Limits;
}

const GimmickLimits* GimmickLimits::Find(PieceType type) {
    // Only the type is compared and the first match wins, so a second row for a kind would never
    // be found.
    const auto* limits = std::ranges::find(Limits, type, &GimmickLimits::type);
    return limits == std::end(Limits) ? nullptr : limits;
}

std::span<const TreasureShape> TreasureShape::All() {
    return Treasures;
}

const TreasureShape* TreasureShape::Find(std::string_view imageName) {
    const auto* shape = std::ranges::find(Treasures, imageName, &TreasureShape::imageName);
    return shape == std::end(Treasures) ? nullptr : shape;
}

} // namespace Orlep::Puzzle
