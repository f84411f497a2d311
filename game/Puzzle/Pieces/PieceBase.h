#pragma once

#include "game/Puzzle/Pieces/IPiece.h"

#include <vector>

namespace Orlep::Puzzle {

/// The rules that a piece has unless its class says otherwise: each source hurts it once a move, at 0 hit points it
/// counts for its target and leaves, and neither a neighbouring match nor a rainbow affects it.
class PieceBase : public IPiece {
public:
    /// The sources that have hit the piece in this move.
    const std::vector<PieceId>& damageHistory() const { return m_DamageHistory; }

    void Initialize(const IPiece& srcPiece, PieceId srcId, PiecePosition srcViewPosition) override;
    DamageData Execute(PuzzleData& puzzleData) override;
    PiecePtr ApplyDamage(int damage, PuzzleData& puzzleData, PieceId srcId) override;
    PiecePtr ApplyNearMatchDamage(const NearMatchData&, PuzzleData&) override { return shared_from_this(); }
    PiecePtr ApplyEndFall(PuzzleData&) override { return shared_from_this(); }
    bool ReserveRainbow(PuzzleData&) override { return false; }
    void EndReserveRainbow() override {}
    void ResetTurnInfo(PiecePosition position) override;

protected:
    explicit PieceBase(PieceType type, int hp = 1, PieceType subType = PieceType::Empty) : IPiece(type, hp, subType) {}

    bool WasHitBy(PieceId srcId) const;
    /// Notes the source; false when it has hit the piece before in this move.
    bool RecordHit(PieceId srcId);
    void LoseHp(int damage) { SetHp(hp() - damage); }
    /// Counts the piece for its target and gives the free slot that it leaves.
    PiecePtr Collect(PuzzleData& puzzleData);
    /// Loses the points, and is collected when none is left.
    PiecePtr WearDown(int damage, PuzzleData& puzzleData);

private:
    std::vector<PieceId> m_DamageHistory;
    bool m_IsInitialized = false;
};

} // namespace Orlep::Puzzle
