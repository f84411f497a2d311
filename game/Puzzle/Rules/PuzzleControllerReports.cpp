/*
 * Takes the reports of whoever shows the board and updates the state that the rules wait on:
 * moving pieces, reserved sweeps, missiles in flight and changes of kind. Reports about sweeps and
 * missiles go to the item resolver, and the fall pause is set or lifted to match. The methods from
 * ResolveAllRainbow on make the same reports themselves, so that SettleWithoutView can finish a
 * cycle with no view.
 */
#include "game/Puzzle/Rules/PuzzleController.h"

#include "game/Puzzle/Rules/MissileTargeting.h"
#include "game/Puzzle/Rules/PuzzlePieceFallController.h"
#include "game/Puzzle/Rules/PuzzleResolver.h"

#include <algorithm>

namespace Orlep::Puzzle {

// A piece that has left the board, or has already stopped, gives false, so repeating a report
// changes nothing.
bool PuzzleController::FallEnd(const IPiece& piece) {
    const PiecePosition cell = GetPieceData().GetPosition(piece);
    if (cell.CheckEmpty()) return false;
    IPiece& standing = *GetPieceLayer(cell)[piece.layer()];
    if (!standing.isMoving()) return false;
    standing.SetMoving(false);
    return CheckFallEndY(cell.x);
}

// Only pieces that can fall count: a column in which just a piece with enableFall off is still
// moving is settled.
bool PuzzleController::CheckFallEndY(int x) const {
    return std::ranges::none_of(m_PuzzleData.pieceList[x], [](const PieceHeightData& cell) {
        return cell.piece().enableFall() && cell.piece().isMoving();
    });
}

// The position is cleared before FallEnd, which returns early for a piece that is not moving.
bool PuzzleController::MoveAboveEnd(const IPiece& piece) {
    const PiecePosition cell = GetPieceData().GetPosition(piece);
    if (cell.CheckEmpty()) return false;
    // Also for a rope that a kite has displaced, which never counts as moving.
    GetPieceLayer(cell)[piece.layer()]->swapAbovePosition = PiecePosition::empty();
    return FallEnd(piece);
}

void PuzzleController::FallEndAll() {
    for (const PiecePosition cell : GetPieceData().cells())
        for (const PieceLayer layer : {PieceLayer::Piece, PieceLayer::Hold})
            GetPieceLayer(cell)[layer]->SetMoving(false);
}

void PuzzleController::ResetPauseFall(PiecePosition before, PiecePosition after) {
    m_Deps.fallController.ResetFallPause(before, after);
}

void PuzzleController::AddReserveRainbow(const IPiece& piece) {
    PuzzleItemDamageResolver::AddReserveRainbow(piece, m_PuzzleData);
    PuzzlePieceFallController::SetRainbowPause(m_PuzzleData);
}

// When the resolver refuses the sweep, the fall pause stays in force.
bool PuzzleController::ResolveRainbow(const ItemExecuteData& itemExecuteData) {
    if (!m_Deps.resolver.items().ResolveRainbow(m_PuzzleData, itemExecuteData)) return false;
    PuzzlePieceFallController::ResetRainbowPause(m_PuzzleData);
    return true;
}

PiecePtr PuzzleController::GetMissileTarget(const MissileData& missileData) {
    return PuzzleItemDamageResolver::GetMissileTarget(m_PuzzleData, missileData);
}

PiecePosition PuzzleController::GetCombineMissileTarget(const MissileData& missileData) {
    return PuzzleItemDamageResolver::GetCombineMissileTarget(m_PuzzleData, missileData);
}

void PuzzleController::EraseMissileTarget(const MissileTarget& target) {
    m_Deps.resolver.items().EraseMissileTarget(target, m_PuzzleData);
    // The hit may have reserved a sweep, so this can only be asked after the missile has been
    // erased.
    if (m_PuzzleData.CheckReservingRainbow()) PuzzlePieceFallController::SetRainbowPause(m_PuzzleData);
}

// A single missile that is not plain, a reserved sweep, a fall or one piece to aim at keeps all
// the missiles waiting.
std::vector<MissileData> PuzzleController::DropAimlessMissiles() {
    const std::vector<MissileData>& pending = m_PuzzleData.reserveMissileList;
    if (pending.empty() || !std::ranges::all_of(pending, &MissileData::IsPlain)) return {};
    if (m_PuzzleData.CheckReservingRainbow() || CheckFalling() || MissileTargeting(m_PuzzleData).AnyPiece()) return {};

    // A copy, since pending refers to the live list that the dropping works on, and the caller
    // needs the missiles afterwards.
    std::vector<MissileData> dropped = pending;
    for (const MissileData& missile : dropped) DropMissile(missile);
    return dropped;
}

void PuzzleController::DropMissile(const MissileData& missile) {
    const MissileTarget* reservation = m_PuzzleData.GetMissileTarget(missile.id);
    // A missile that never reserved a target is wrapped in a fresh MissileTarget, so both cases
    // take the same way out.
    PuzzleItemDamageResolver::RemoveMissile(reservation ? *reservation : MissileTarget{missile}, m_PuzzleData);
}

bool PuzzleController::ResolveAllItem() {
    return m_Deps.resolver.ResolveAllItem(m_PuzzleData);
}

void PuzzleController::ResolveAllRainbow() {
    // Counted before the reports below, so the number of sweeps to end does not depend on what
    // they change.
    const std::size_t sweeps = m_PuzzleData.reserveRainbowTypeList().size();
    for (const PiecePosition cell : GetPieceData().cells()) {
        const PiecePtr piece = GetPiece(cell, PieceLayer::Piece);
        if (m_PuzzleData.IsReservedRainbow(piece->pieceType())) AddReserveRainbow(*piece);
    }
    for (std::size_t i = 0; i < sweeps; ++i) m_Deps.resolver.items().ResolveRainbowResumeClear(m_PuzzleData);
}

void PuzzleController::ResolveAllMissileTarget() {
    // Loops over a copy because landing or dropping a missile works on the list itself.
    // GetMissileTarget reserves the piece it finds, and that reservation is what the else branch
    // looks up by id.
    for (const MissileData& missile : std::vector(m_PuzzleData.reserveMissileList)) {
        if (GetMissileTarget(missile)->isEmpty())
            DropMissile(missile);
        else
            EraseMissileTarget(*m_PuzzleData.GetMissileTarget(missile.id));
    }
}

void PuzzleController::EndAllTypeChanges() {
    GetPieceData().ForEachPiece([](IPiece& piece) { piece.SetTypeChanging(false); });
}

// Falls run until a pass moves nothing, before sweeps and missiles look for their pieces. Ending
// the changes of kind matters for the next cycle: ApplyDamage spares a piece while typeChanging is
// set.
void PuzzleController::SettleWithoutView() {
    while (Fall()) {
    }
    ResolveAllRainbow();
    ResolveAllMissileTarget();
    FallEndAll();
    EndAllTypeChanges();
}

} // namespace Orlep::Puzzle
