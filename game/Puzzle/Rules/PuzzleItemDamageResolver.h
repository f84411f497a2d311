#pragma once

#include "game/Puzzle/Board/PuzzleData.h"

namespace Orlep::Puzzle {

class ItemPieceCombiner;
class PuzzleUtil;

/// The item half of the rules. It sets off what was tapped, swapped or used, lets every item that the damage reaches
/// go off in turn, and only then applies the whole damage. Two effects outlive the pass that starts them: a rainbow
/// waits for the end of its sweep, and a missile for its hit. All state lies in the puzzle.
class PuzzleItemDamageResolver {
public:
    PuzzleItemDamageResolver(PuzzleUtil& util, ItemPieceCombiner& combiner)
        : m_Util(util), m_ItemPieceCombiner(combiner) {}

    /// The items of one move. The damage returned has been applied.
    DamageData Resolve(PuzzleData& puzzleData, const SwapData& swapData, PiecePosition selectPosition);
    /// At the clear: every item on the board goes off and pays its coins.
    DamageData ResolveAllItem(PuzzleData& puzzleData);
    /// Grows the damage by the items that it reaches, except those in the spent cells, and applies it.
    DamageData ResolveChain(PuzzleData& puzzleData, DamageData damage, std::span<const PiecePosition> spentCells = {});
    /// Sets off the item in the cell, unless it is covered. Its damage is not applied yet.
    DamageData ResolveItemPosition(PuzzleData& puzzleData, PiecePosition executePosition);
    /// Deals one point for each id. The piece stands in the base cell; the covers and the grass that count are
    /// those of the damage cell, which differs only for a piece that a sweep caught in mid-fall.
    static void ApplyDamage(PuzzleData& puzzleData, PiecePosition basePosition, PiecePosition damagePosition,
                            std::span<const PieceId> damageIds);
    static bool CheckEnableDamageGrass(const PieceHeightData& cell);
    /// True when no sweep is pending.
    static bool CheckReservedRainbow(const PuzzleData& puzzleData) { return !puzzleData.CheckReservingRainbow(); }

    // Sweeps.

    /// Holds a standard piece for the end of the sweep; after a swap with an item, it becomes such an item first.
    static void AddReserveRainbow(const IPiece& srcPiece, PuzzleData& puzzleData);
    static PiecePtr CreateChangeRainbowItemPiece(PieceType type, Engine::Random& random);
    /// Erases or sets off what the sweep has reached, and destroys every waiting rainbow. False when none is pending.
    bool ResolveRainbow(PuzzleData& puzzleData, const ItemExecuteData& itemExecuteData);
    /// The same for the oldest pending sweep, when there is no view to report it.
    void ResolveRainbowResumeClear(PuzzleData& puzzleData);

    // Missiles.

    /// Chooses and reserves a piece; an EmptyPiece when there is none.
    static PiecePtr GetMissileTarget(PuzzleData& puzzleData, const MissileData& missileData);
    static PiecePosition GetCombineMissileTarget(const PuzzleData& puzzleData, const MissileData& missileData);
    /// The hit. A missile whose target has gone hits nothing, and an error is logged rather than raised.
    void EraseMissileTarget(MissileTarget target, PuzzleData& puzzleData);
    /// Ends a missile's flight and its reservation.
    static void RemoveMissile(const MissileTarget& target, PuzzleData& puzzleData);
    static bool CheckEnablePostTarget(const PuzzleData& puzzleData) { return puzzleData.StillAsksFor(PieceType::Post); }

private:
    DamageData ResolveItemSwap(PuzzleData& puzzleData, const SwapData& swapData);
    static DamageData ResolveItemUse(PuzzleData& puzzleData);
    void ResolveItemUseMissile(const IPiece& piece, PuzzleData& puzzleData);

    static void ResolveItemUseRainbow(const PiecePtr& piece, PiecePosition cell, PuzzleData& puzzleData);
    static void ResolveItemSwapUseRainbow(PiecePosition cell, PiecePosition partnerCell, PuzzleData& puzzleData);
    static bool ResolveCombineRainbow(PiecePosition cell, PiecePosition partnerCell, PuzzleData& puzzleData);
    static bool IsWaitingRainbow(const IPiece& piece, const PuzzleData& puzzleData);
    void EndSweep(PuzzleData& puzzleData, PieceType sweptType, PiecePtr rainbow);

    PuzzleUtil& m_Util;
    ItemPieceCombiner& m_ItemPieceCombiner;
};

} // namespace Orlep::Puzzle
