/*
 * Works out which cells the items hit in one resolve pass, and then applies the hits. Resolve
 * starts from the tap, the swap and the support item, ResolveAllItem from the items on the board;
 * both hand their first damage to ResolveChain, which sets off the items that damage reaches, wave
 * by wave. ApplyDamage runs only after the last wave, so the chain is traced on a board that these
 * hits have not changed yet.
 */
#include "game/Puzzle/Rules/PuzzleItemDamageResolver.h"

#include "game/Puzzle/Pieces/ItemPieces.h"
#include "game/Puzzle/Rules/ItemPieceCombiner.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"
#include "game/Puzzle/Rules/SupportItems.h"

#include <utility>

namespace Orlep::Puzzle {

DamageData PuzzleItemDamageResolver::Resolve(PuzzleData& puzzleData, const SwapData& swapData,
                                             PiecePosition selectPosition) {
    puzzleData.ResetItemExecuteTurn();
    DamageData damage = ResolveItemPosition(puzzleData, selectPosition);
    damage.Add(ResolveItemSwap(puzzleData, swapData));
    damage.Add(ResolveItemUse(puzzleData));

    const PiecePosition landed =
        swapData.CheckEmpty() ? PiecePosition::empty() : puzzleData.pieceList.GetPosition(*swapData.pieceData);
    // The dragged piece has already moved, so stepping back gives the partner: landed at (3,3)
    // after a step of (1,0), the partner is at (2,3).
    const PiecePosition partner = swapData.CheckEmpty() ? PiecePosition::empty() : landed - swapData.swapVec;
    // These cells count as spent, because their items have had their turn above and must not go
    // off again in the chain.
    return ResolveChain(puzzleData, std::move(damage), std::array{selectPosition, landed, partner});
}

DamageData PuzzleItemDamageResolver::ResolveAllItem(PuzzleData& puzzleData) {
    DamageData damage;
    std::vector<PiecePosition> spentCells;
    for (const PiecePosition cell : puzzleData.pieceList.cells()) {
        IPiece& piece = puzzleData.pieceList.PieceAt(cell);
        // A Rainbow that cannot fall is passed over and takes no part in this pass, nor are its
        // coins collected.
        if (!IsItem(piece.pieceType()) || (piece.pieceType() == PieceType::Rainbow && !piece.enableFall())) continue;
        damage.Add(ResolveItemPosition(puzzleData, cell));
        spentCells.push_back(cell);
        puzzleData.AddCoinCount(piece.As<ItemPiece>()->TakeClearCoins());
    }
    return ResolveChain(puzzleData, std::move(damage), spentCells);
}

// A rocket that hits a bomb's cell puts that cell in the front; the next wave sets the bomb off,
// and only the cells it newly reaches form the front after that. No cell enters the front twice,
// so the loop ends.
DamageData PuzzleItemDamageResolver::ResolveChain(PuzzleData& puzzleData, DamageData damage,
                                                  std::span<const PiecePosition> spentCells) {
    DamageData front = damage;
    front.Remove(spentCells);
    while (true) {
        puzzleData.AddItemExecuteTurn();
        DamageData step;
        for (const DamageData::Entry& entry : front.damage()) step.Add(ResolveItemPosition(puzzleData, entry.position));
        if (step.empty()) break;
        // Only cells that no damage has reached so far can hold an item that is still to go off.
        front = step;
        // Has to come before the step is added to damage; the other way round the front would
        // always be empty and the chain would stop after one wave.
        front.RemoveAll(damage);
        damage.Add(step);
    }
    for (const auto& [cell, ids] : damage.damage()) ApplyDamage(puzzleData, cell, cell, ids);
    return damage;
}

// An item under a cover does not go off. Callers may pass an empty position, as Resolve does for a
// move without a tap.
DamageData PuzzleItemDamageResolver::ResolveItemPosition(PuzzleData& puzzleData, PiecePosition executePosition) {
    if (executePosition.CheckEmpty()) return {};
    const PieceHeightData& cell = puzzleData.pieceList.Get(executePosition);
    const PiecePtr& piece = cell[PieceLayer::Piece];
    if (!IsItem(piece->pieceType()) || cell.IsCovered()) return {};
    ResolveItemUseRainbow(piece, executePosition, puzzleData);
    ResolveItemUseMissile(*piece, puzzleData);
    return piece->Execute(puzzleData);
}

// The first rule that applies wins: a missile combination, another combination, then the pair that
// ResolveCombineRainbow handles, which yields no immediate damage. Only when none applies does
// each of the two pieces act for itself, with the other's cell at hand.
DamageData PuzzleItemDamageResolver::ResolveItemSwap(PuzzleData& puzzleData, const SwapData& swapData) {
    if (swapData.CheckEmpty()) return {};
    if (DamageData damage = m_ItemPieceCombiner.ResolveMissile(puzzleData, swapData); !damage.empty()) return damage;
    if (DamageData damage = ItemPieceCombiner::Resolve(puzzleData, swapData); !damage.empty()) return damage;

    const PiecePosition landed = PuzzleUtil::GetPiecePosition(*swapData.pieceData, puzzleData.pieceList);
    const PiecePosition partner = landed - swapData.swapVec;
    if (ResolveCombineRainbow(landed, partner, puzzleData)) return {};

    DamageData damage;
    for (const auto& [cell, otherCell] : {std::pair(landed, partner), std::pair(partner, landed)}) {
        IPiece& piece = puzzleData.pieceList.PieceAt(cell);
        damage.Add(piece.Execute(puzzleData));
        ResolveItemSwapUseRainbow(cell, otherCell, puzzleData);
        ResolveItemUseMissile(piece, puzzleData);
    }
    return damage;
}

DamageData PuzzleItemDamageResolver::ResolveItemUse(PuzzleData& puzzleData) {
    // Taking the use out of the puzzle makes it work once; the next pass finds an empty one.
    const SupportItemUseData use = std::exchange(puzzleData.supportItemData, SupportItemUseData::empty());
    const ISupportItem* item = ISupportItem::Find(use.itemType);
    return item ? item->Execute(puzzleData, use) : DamageData();
}

// Each id hits the outermost thing left: the barrier, then the held piece, then the Hide layer
// together with the piece. The barrier is looked up anew for each id, so once one id removes it
// the next goes deeper. Barrier and Hide are hit at damagePosition, hold and piece at
// basePosition; ResolveChain passes the same cell for both.
void PuzzleItemDamageResolver::ApplyDamage(PuzzleData& puzzleData, PiecePosition basePosition,
                                           PiecePosition damagePosition, std::span<const PieceId> damageIds) {
    // Both are taken once: what a hit uncovers or releases is not hit by the ids that follow.
    const PiecePtr target = puzzleData.pieceList.Get(basePosition)[PieceLayer::Piece];
    const PiecePtr hold = puzzleData.pieceList.Get(basePosition)[PieceLayer::Hold];
    if (IsWaitingRainbow(*target, puzzleData)) return;

    const PieceHeightData& cell = puzzleData.pieceList.Get(damagePosition);
    for (const PieceId id : damageIds) {
        if (cell.Holds(PieceLayer::Barrier)) {
            puzzleData.Damage(damagePosition, PieceLayer::Barrier, id);
        } else if (!hold->isEmpty()) {
            // An erased hold still uses up the ids that follow: of two ids, the first may erase it
            // and the second then does nothing, which spares the piece.
            if (!hold->erased()) puzzleData.Damage(basePosition, PieceLayer::Hold, id);
        } else if (!cell.piece().typeChanging()) {
            if (CheckEnableDamageGrass(cell)) puzzleData.Damage(damagePosition, PieceLayer::Hide, id);
            // A piece reserved for a sweep ignores the ids of others and yields only to its own,
            // so it stays until the sweep takes it.
            const bool keptForSweep = cell.piece().reserveRainbow() && id != target->id();
            if (!keptForSweep && !target->erased()) puzzleData.Damage(basePosition, PieceLayer::Piece, id);
        }
    }
}

bool PuzzleItemDamageResolver::CheckEnableDamageGrass(const PieceHeightData& cell) {
    return !cell.IsCovered() && !IsGimmick(cell.TypeOf(PieceLayer::Piece));
}

} // namespace Orlep::Puzzle
