/*
 * Follows a missile from launch to hit: the launch queues its id, a target search picks a piece or
 * a cell, and the hit becomes damage for ResolveChain. A plain missile is tied to a piece, while
 * one that carries an item aims at a fixed cell and strikes an area. Missiles in flight and their
 * reservations lie in two lists of the puzzle, linked by the missile's id.
 */
#include "game/Puzzle/Rules/PuzzleItemDamageResolver.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/ItemPieces.h"
#include "game/Puzzle/Rules/MissileTargeting.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"

#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

std::invalid_argument UnknownMissile(PieceType type) {
    return std::invalid_argument(Describe("{0} は不明な種類のミサイルです", type));
}

DamageData CarriedItemArea(const PieceData& board, const MissileData& missile, PiecePosition cell) {
    switch (missile.missileType) {
    case PieceType::RocketV: return DamageData::Column(board, cell.x, missile.id);
    case PieceType::RocketH: return DamageData::Row(board, cell.y, missile.id);
    case PieceType::Bomb: return DamageData::Square(board, cell, BombPiece::Reach, missile.id);
    default: throw UnknownMissile(missile.missileType);
    }
}

/// What the hit damages; nothing when the target is not on the board. A carried item is recorded as it goes off.
DamageData Strike(const MissileTarget& target, PuzzleData& puzzleData) {
    const MissileData& missile = target.missileData;
    const PieceData& board = puzzleData.pieceList;
    if (missile.IsPlain()) {
        // The cell is looked up at the moment of the hit, so a piece that fell after it was chosen
        // is struck where it stands now.
        const PiecePosition cell =
            target.targetPiece->isEmpty() ? PiecePosition::empty() : board.GetPosition(*target.targetPiece);
        return cell.CheckEmpty() ? DamageData() : DamageData(cell, missile.id);
    }
    if (!board.CheckInnerArea(target.targetPosition)) return {};
    DamageData area = CarriedItemArea(board, missile, target.targetPosition);
    // No piece on the board goes off here, so the record carries an empty piece beside the item's
    // type.
    puzzleData.AddItemExecuteData(MakeEmptyPiece(), missile.missileType, target.targetPosition, area);
    return area;
}

} // namespace

void PuzzleItemDamageResolver::ResolveItemUseMissile(const IPiece& piece, PuzzleData& puzzleData) {
    // A missile spent in a combination, as ResolveCombineRainbow marks it, is not launched here.
    if (piece.pieceType() == PieceType::Missile && !piece.combined)
        puzzleData.reserveMissileList.push_back({m_Util.CreateMissileGuid(puzzleData), piece.id(), PieceType::Missile});
}

PiecePtr PuzzleItemDamageResolver::GetMissileTarget(PuzzleData& puzzleData, const MissileData& missileData) {
    // A missile that has hit or was dropped must not reserve anything: nothing would release it.
    if (!PuzzleUtil::CheckSameGuid(missileData.id, puzzleData)) return MakeEmptyPiece();
    PiecePtr piece = MissileTargeting(puzzleData).ChoosePiece();
    if (!piece) return MakeEmptyPiece();
    // A missile keeps one reservation: choosing again moves it to the new piece instead of adding
    // a second under the same id.
    if (MissileTarget* reservation = puzzleData.GetMissileTarget(missileData.id))
        reservation->targetPiece = piece;
    else
        puzzleData.AddReserveMissileTarget({missileData, piece});
    return piece;
}

PiecePosition PuzzleItemDamageResolver::GetCombineMissileTarget(const PuzzleData& puzzleData,
                                                                const MissileData& missileData) {
    const MissileTargeting targeting(puzzleData);
    switch (missileData.missileType) {
    case PieceType::RocketV: return targeting.FindBestRocketV();
    case PieceType::RocketH: return targeting.FindBestRocketH();
    // The search takes the side of the square, not its reach: a reach of 2 would give 2 * 2 + 1 =
    // 5.
    case PieceType::Bomb: return targeting.FindBestBomb(2 * BombPiece::Reach + 1);
    default: throw UnknownMissile(missileData.missileType);
    }
}

void PuzzleItemDamageResolver::EraseMissileTarget(MissileTarget target, PuzzleData& puzzleData) {
    // Released first, so that a strike that throws, for instance on an unknown carried type,
    // cannot leave the missile pending. `target` is a copy, because this call may remove the very
    // entry that it came from.
    RemoveMissile(target, puzzleData);
    try {
        if (DamageData damage = Strike(target, puzzleData); !damage.empty())
            ResolveChain(puzzleData, std::move(damage));
    } catch (const std::exception& error) {
        puzzleData.log().Error(Describe("A missile's hit failed: {0}", error.what()));
    }
}

void PuzzleItemDamageResolver::RemoveMissile(const MissileTarget& target, PuzzleData& puzzleData) {
    std::erase_if(puzzleData.reserveMissileList,
                  [id = target.missileData.id](const MissileData& missile) { return missile.id == id; });
    puzzleData.RemoveReserveMissileTarget(target);
}

} // namespace Orlep::Puzzle
