/*
 * Turns a swap of two items into damage. A table gives each unordered pair its hint priority and
 * either an action, a number of missiles, or neither. Resolve serves the pairs with an action and
 * ResolveMissile those with missiles; each returns empty damage for the other's pairs. Both read
 * the board as it is after the swap, work out where the dragged item landed, and record the use in
 * the puzzle data together with its damage.
 */
#include "game/Puzzle/Rules/ItemPieceCombiner.h"

#include "framework/Common/ILogger.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"

#include <algorithm>

namespace Orlep::Puzzle {

namespace {

using enum PieceType;
using CombineAction = DamageData (*)(PuzzleData& puzzleData, PiecePosition centre, PieceId id);

DamageData CombineActionRainbow(PuzzleData& puzzleData, PiecePosition centre, PieceId id) {
    LogDebug(puzzleData.log(), "Execute CombineActionRainbow");
    return DamageData::Square(puzzleData.pieceList, centre, PuzzleEntity::maxHeight, id);
}

DamageData CombineActionBomb(PuzzleData& puzzleData, PiecePosition centre, PieceId id) {
    constexpr int Reach = 4;
    LogDebug(puzzleData.log(), "Execute CombineActionBomb");
    return DamageData::Square(puzzleData.pieceList, centre, Reach, id);
}

DamageData CombineActionRocket(PuzzleData& puzzleData, PiecePosition centre, PieceId id) {
    LogDebug(puzzleData.log(), "Execute CombineActionRocket");
    return DamageData::Cross(puzzleData.pieceList, centre, 0, id);
}

DamageData CombineActionRocketBomb(PuzzleData& puzzleData, PiecePosition centre, PieceId id) {
    return DamageData::Cross(puzzleData.pieceList, centre, 1, id);
}

// A row with no action and no missiles, such as rainbow with bomb, only serves to rank hints.
struct Combination {
    PieceType first;
    PieceType second;
    HintPriority priority;
    CombineAction action = nullptr;
    /// How many missiles leave, each of the first kind.
    int missiles = 0;
};

// The order of the two kinds matters only in rows with missiles, where the first is what each
// missile carries: bomb with missile sends one Bomb, and two missiles send three of kind Missile.
constexpr Combination Combinations[] = {
    {Rainbow, Rainbow, HintPriority::CombineRainbow, CombineActionRainbow},
    {Rainbow, Bomb, HintPriority::CombineRainbowBomb},
    {Rainbow, Missile, HintPriority::CombineRainbowMissile},
    {Rainbow, RocketH, HintPriority::CombineRainbowRocketH},
    {Rainbow, RocketV, HintPriority::CombineRainbowRocketV},
    {Bomb, Bomb, HintPriority::CombineBomb, CombineActionBomb},
    {Bomb, Missile, HintPriority::CombineMissileBomb, nullptr, 1},
    {Bomb, RocketH, HintPriority::CombineRocketBomb, CombineActionRocketBomb},
    {Bomb, RocketV, HintPriority::CombineRocketBomb, CombineActionRocketBomb},
    {Missile, Missile, HintPriority::CombineMissile, nullptr, 3},
    {RocketH, Missile, HintPriority::CombineMissileRocketH, nullptr, 1},
    {RocketV, Missile, HintPriority::CombineMissileRocketV, nullptr, 1},
    {RocketH, RocketV, HintPriority::CombineRocket, CombineActionRocket},
    {RocketH, RocketH, HintPriority::CombineRocket, CombineActionRocket},
    {RocketV, RocketV, HintPriority::CombineRocket, CombineActionRocket},
};

/// The table holds every pair of items.
const Combination& CombinationOf(PieceType one, PieceType other) {
    // The result is dereferenced without a test for the end, so both kinds must be items. Callers
    // check that with IsItem first.
    return *std::ranges::find_if(Combinations, [=](const Combination& pair) {
        return (pair.first == one && pair.second == other) || (pair.first == other && pair.second == one);
    });
}

/// Two items that have just changed places.
struct SwappedPair {
    // Needs a swap that has passed CheckCombine. The partner now lies where the dragged item came
    // from: one dragged from (2, 3) by (1, 0) is found at (3, 3), and its partner at (3, 3) - (1,
    // 0) = (2, 3).
    SwappedPair(const PuzzleData& puzzleData, const SwapData& swap)
        : dragged(swap.pieceData),
          usePosition(PuzzleUtil::GetPiecePosition(*dragged, puzzleData.pieceList)),
          partnerType(puzzleData.pieceList.PieceAt(usePosition - swap.swapVec).pieceType()),
          combination(CombinationOf(dragged->pieceType(), partnerType)) {}

    DamageData Record(PuzzleData& puzzleData, DamageData damage) const {
        puzzleData.AddItemExecuteData(dragged, dragged->pieceType(), usePosition, damage, partnerType);
        return damage;
    }

    // These fields are filled in the order of their declaration, and the later ones are worked out
    // from the earlier, so they can't be reordered freely.
    PiecePtr dragged;
    PiecePosition usePosition;
    PieceType partnerType;
    const Combination& combination;
};

} // namespace

// The empty test has to come first, because the next one dereferences the swap's piece. In the
// same way the partner's cell is tested against the board's edge before its piece is read.
bool ItemPieceCombiner::CheckCombine(const PuzzleData& puzzleData, const SwapData& swapData) {
    if (swapData.CheckEmpty() || !IsItem(swapData.pieceData->pieceType())) return false;
    const PieceData& board = puzzleData.pieceList;
    const PiecePosition partner = PuzzleUtil::GetPiecePosition(*swapData.pieceData, board) - swapData.swapVec;
    return board.CheckInnerArea(partner) && IsItem(board.PieceAt(partner).pieceType());
}

DamageData ItemPieceCombiner::Resolve(PuzzleData& puzzleData, const SwapData& swapData) {
    if (!CheckCombine(puzzleData, swapData)) return {};
    const SwappedPair pair(puzzleData, swapData);
    // Nothing is recorded for a pair without an action, so it can still be handled elsewhere.
    if (!pair.combination.action) return {};
    return pair.Record(puzzleData, pair.combination.action(puzzleData, pair.usePosition, pair.dragged->id()));
}

DamageData ItemPieceCombiner::ResolveMissile(PuzzleData& puzzleData, const SwapData& swapData) {
    if (!CheckCombine(puzzleData, swapData)) return {};
    const SwappedPair pair(puzzleData, swapData);
    if (pair.combination.missiles == 0) return {};
    // Each missile gets a guid of its own, but all share the dragged item's id. Their kind comes
    // from the table, so dragging a missile onto a bomb launches the same Bomb as dragging the
    // bomb.
    for (int i = 0; i < pair.combination.missiles; ++i)
        puzzleData.reserveMissileList.push_back(
            {m_Util.CreateMissileGuid(puzzleData), pair.dragged->id(), pair.combination.first});
    return pair.Record(puzzleData, CreateMissileDamage(puzzleData, pair.usePosition));
}

// This is the damage around the landing cell only, and it is the same for every pair with a
// missile, whatever the missiles carry.
DamageData ItemPieceCombiner::CreateMissileDamage(const PuzzleData& puzzleData, PiecePosition usePosition) {
    m_Logger.Log(Describe("UsePosition : {0}", usePosition));
    return DamageData::Plus(puzzleData.pieceList, usePosition, puzzleData.pieceList.PieceAt(usePosition).id());
}

HintPriority ItemPieceCombiner::GetHintPriority(const IPiece& basePiece, const IPiece& swapPiece) {
    if (!IsItem(basePiece.pieceType()) || !IsItem(swapPiece.pieceType())) return HintPriority::Empty;
    return CombinationOf(basePiece.pieceType(), swapPiece.pieceType()).priority;
}

} // namespace Orlep::Puzzle
