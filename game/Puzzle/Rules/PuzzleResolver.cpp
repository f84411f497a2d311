/*
 * Carries out one step of a move: it finds the matches, lets items go off, damages the matched
 * cells and puts new items in place. Matches, groups and claims are worked out first, on the
 * undamaged board, because the damage that follows replaces pieces. Collecting at the bottom,
 * creating items and the checks on special pieces then work on the damaged board. The result tells
 * whether something happened or is still pending, so it can be true without a new match.
 */
#include "game/Puzzle/Rules/PuzzleResolver.h"

#include "game/Puzzle/Board/CellSet.h"
#include "game/Puzzle/Pieces/GeneratorPiece.h"
#include "game/Puzzle/Pieces/GimmickPieces.h"
#include "game/Puzzle/Pieces/GroupedPiece.h"
#include "game/Puzzle/Rules/PieceMatcher.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"

#include <algorithm>

namespace Orlep::Puzzle {

namespace {

/// The one cell of a region of equal pieces that gets an item, with the region's pieces before any damage.
struct ItemClaim {
    PiecePosition cell;
    // Held as pointers, so that pieces which the damage removes from the board can still be
    // reported by CreateItems.
    std::vector<PiecePtr> pieces;
};

/// Matched cells that are joined through pieces of their kind form one group, named after the first of them.
MatchDataList CreateMatchDataList(const PieceData& board, const Cells& matched) {
    MatchDataList groups;
    CellSet grouped;
    for (const PiecePosition first : matched) {
        if (grouped.Contains(first)) continue;
        CellSet region;
        // The walk may pass through pieces that are not matched themselves. Two matched rows of
        // three, joined by one more piece of their kind, give a region of 7 cells but one group of
        // 6.
        WalkSameKind(board, first, [&](PiecePosition cell) { region.Insert(cell); });
        const IPiece& piece = board.PieceAt(first);
        for (const PiecePosition cell : matched)
            if (region.Contains(cell) && grouped.Insert(cell)) groups.Add({piece.id(), piece.pieceType(), cell});
    }
    return groups;
}

/// In each region the strongest kind of item wins, and among its candidates a random one.
std::vector<ItemClaim> ResolveItemGenerationConflict(const PuzzleData& puzzleData, const MatchResult& matches) {
    std::vector<ItemClaim> claims;
    CellSet claimed;
    // The order of this list is the ranking. If a region has one bomb candidate and two missile
    // candidates, the bomb claims it, and both missile cells are then found in `claimed` and
    // skipped.
    for (const Cells* kind : {&matches.rainbow, &matches.bomb, &matches.rocketH, &matches.rocketV, &matches.missile}) {
        Cells candidates = *kind;
        puzzleData.random().Shuffle(candidates);
        for (const PiecePosition candidate : candidates) {
            if (claimed.Contains(candidate)) continue;
            ItemClaim& claim = claims.emplace_back(ItemClaim{candidate, {}});
            // The whole region is claimed, not just its candidates, so that it yields one item at
            // most.
            WalkSameKind(puzzleData.pieceList, candidate, [&](PiecePosition cell) {
                claimed.Insert(cell);
                claim.pieces.push_back(puzzleData.pieceList.Get(cell)[PieceLayer::Piece]);
            });
        }
    }
    return claims;
}

void ApplyNearMatchDamage(PuzzleData& puzzleData, const MatchData& match) {
    for (const PiecePosition step : BoardStep::Around) {
        const PiecePosition neighbour = match.position + step;
        if (!puzzleData.pieceList.CheckInnerArea(neighbour)) continue;
        const PieceHeightData& cell = puzzleData.pieceList.Get(neighbour);
        // At most one layer of a neighbour is hit: a barrier shields what lies under it, and a
        // hold without a barrier keeps the hit from the piece. A sweep's near-match damage
        // differs, as it reaches the piece despite a barrier.
        if (cell.Holds(PieceLayer::Barrier))
            puzzleData.DamageByNearMatch(neighbour, PieceLayer::Barrier, {match.id, match.pieceType});
        else if (!cell.Holds(PieceLayer::Hold))
            puzzleData.DamageByNearMatch(neighbour, PieceLayer::Piece, {match.id, match.pieceType});
    }
}

/// Each piece is hit under its own id, so matches hurt the grass of a cell at most once a move.
void DamageMatchedCell(PuzzleData& puzzleData, PiecePosition position) {
    const PieceHeightData& cell = puzzleData.pieceList.Get(position);
    const auto hit = [&](PieceLayer layer) { puzzleData.Damage(position, layer, cell[layer]->id()); };
    // A hold takes the hit for the whole cell, so the piece and the other layers under it are not
    // damaged by this match.
    if (cell.Holds(PieceLayer::Hold))
        hit(PieceLayer::Hold);
    else
        std::ranges::for_each(AllPieceLayers, hit);
}

/// Collects each daruma and kite that rests at the bottom of its column; true when one left.
bool CollectAtBottom(PuzzleData& puzzleData) {
    bool collected = false;
    for (int x = 0; x < puzzleData.pieceList.width(); ++x) {
        const PiecePosition lowest = puzzleData.pieceList.GetLowestCell(x);
        if (lowest.CheckEmpty()) continue;
        PieceHeightData& cell = puzzleData.pieceList.Get(lowest);
        // One that is still moving or held is left in place, and a later call can collect it once
        // it is at rest and free.
        if (!LeavesAtBottom(cell.piece().pieceType()) || cell.piece().isMoving() || cell.Holds(PieceLayer::Hold))
            continue;
        cell[PieceLayer::Piece] = cell.piece().ApplyEndFall(puzzleData);
        collected = true;
    }
    return collected;
}

void CreateItems(PuzzleData& puzzleData, PieceType type, const Cells& candidates, std::vector<ItemClaim>& claims) {
    for (const PiecePosition cell : candidates) {
        // Candidates that lost their region have no claim. A claim is removed once it is used, so
        // a cell gets one item even if it is a candidate for several kinds.
        const auto claim = std::ranges::find(claims, cell, &ItemClaim::cell);
        if (claim == claims.end()) continue;
        PiecePtr item = PuzzleUtil::GenerateItem(type, puzzleData, cell);
        puzzleData.SetPiece(cell, PieceLayer::Piece, item);
        // The damage has been dealt by now, so erased() tells which of the region's pieces are
        // gone. Those that survived, for example under a hold, are not reported with the new item.
        std::erase_if(claim->pieces, [](const PiecePtr& piece) { return !piece->erased(); });
        puzzleData.AddMatchGenerateItemData(std::move(item), std::move(claim->pieces));
        claims.erase(claim);
    }
}

void CreateItems(PuzzleData& puzzleData, const MatchResult& matches, std::vector<ItemClaim> claims) {
    CreateItems(puzzleData, PieceType::Rainbow, matches.rainbow, claims);
    CreateItems(puzzleData, PieceType::Bomb, matches.bomb, claims);
    CreateItems(puzzleData, PieceType::RocketV, matches.rocketV, claims);
    CreateItems(puzzleData, PieceType::RocketH, matches.rocketH, claims);
    CreateItems(puzzleData, PieceType::Missile, matches.missile, claims);
}

void CheckAndEraseGimmickPiece(PuzzleData& puzzleData) {
    for (const PiecePosition cell : puzzleData.pieceList.cells()) {
        for (const PieceLayer layer : {PieceLayer::Treasure, PieceLayer::Piece, PieceLayer::Barrier}) {
            IPiece& piece = *puzzleData.pieceList.Get(cell)[layer];
            // The IsGrouped test is what makes the unchecked cast valid.
            if (piece.pieceClass().IsGrouped()) static_cast<GroupedPiece&>(piece).CheckAndErase(puzzleData);
        }
    }
}

/// A kite that has fallen in this move, or is about to, does not rise in it.
void CheckEnableSwapAbove(const PieceData& board) {
    bool gapBelow = false;
    for (const PiecePosition cell : board.cells()) {
        if (cell.y == 0) gapBelow = false;
        IPiece& piece = board.PieceAt(cell);
        // An occupied cell leaves the flag alone: with a gap at y = 1, a piece at y = 2 and a kite
        // at y = 3, the kite is blocked. A blank cell ends the gap unless pieces can fall through
        // it.
        if (board.Get(cell).blank())
            gapBelow = gapBelow && board.CheckThroughPoint(cell.x, cell.y);
        else if (piece.isEmpty())
            gapBelow = true;
        else if (piece.pieceType() == PieceType::Kite && (gapBelow || piece.fallInfo.path.size() > 1))
            BlockKiteRise(piece);
    }
}

void CheckAndGenerateGenerator(PuzzleData& puzzleData) {
    puzzleData.pieceList.ForEachPiece([&](IPiece& piece) {
        if (piece.pieceType() == PieceType::Generator) piece.As<GeneratorPiece>()->CheckAndGenerate(puzzleData);
    });
}

} // namespace

bool PuzzleResolver::Resolve(PuzzleData& puzzleData, const SwapData& swapData, PiecePosition selectPosition,
                             bool resolveAllItem) {
    puzzleData.ResetMatchGenerateItemData();
    const MatchResult matches = m_PieceMatcher.Check(puzzleData, swapData);
    const MatchDataList groups = CreateMatchDataList(puzzleData.pieceList, matches.matched);
    std::vector<ItemClaim> claims = ResolveItemGenerationConflict(puzzleData, matches);

    const DamageData itemDamage = resolveAllItem ? m_ItemDamageResolver.ResolveAllItem(puzzleData)
                                                 : m_ItemDamageResolver.Resolve(puzzleData, swapData, selectPosition);
    // The groups date from before the item damage, so a matched cell is hit here even if an item
    // has already changed what stands in it.
    for (const MatchData& match : groups.dataList) {
        ApplyNearMatchDamage(puzzleData, match);
        DamageMatchedCell(puzzleData, match.position);
    }
    const bool collected = CollectAtBottom(puzzleData);
    // Comes after the damage of the matches, so that a new item is not hit by the very match that
    // made it.
    CreateItems(puzzleData, matches, std::move(claims));

    puzzleData.ExecuteEraseCountDic();
    CheckAndEraseGimmickPiece(puzzleData);
    CheckEnableSwapAbove(puzzleData.pieceList);
    CheckAndGenerateGenerator(puzzleData);

    // During a sweep the lanterns keep their colour, so that the swept pieces still hurt them.
    const bool sweeping = puzzleData.CheckReservingRainbow();
    const bool matched = !matches.matched.empty();
    // Item damage updates the lanterns even while a sweep is pending, a mere match does not;
    // EndSweep makes its own update when the sweep is over.
    if (!itemDamage.empty() || (matched && !sweeping)) PuzzleUtil::UpdateLantern(puzzleData);

    // A missile counts both while it is queued and while it has a reserved target, so the step
    // reports true until RemoveMissile has cleared the two.
    const bool missilePending = puzzleData.CheckReserveMissileTarget() || !puzzleData.reserveMissileList.empty();
    return matched || !itemDamage.empty() || collected || sweeping || missilePending || puzzleData.CheckTypeChanging();
}

} // namespace Orlep::Puzzle
