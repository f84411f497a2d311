#pragma once

#include "game/Puzzle/Pieces/PieceBase.h"

namespace Orlep::Puzzle {

/// A fixed obstacle that holds a swallowed kind in its sub type, and releases a new piece of it when it bursts.
class BubblePiece final : public PieceBase {
public:
    explicit BubblePiece(PieceType swallowed = PieceType::Empty) : PieceBase(PieceType::Bubble, 1, swallowed) {}

    PiecePtr ApplyDamage(int damage, PuzzleData& puzzleData, PieceId srcId) override;
    /// Loses a point for each touching cell of a match.
    PiecePtr ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) override;
    /// The piece that the burst releases. It is made only once.
    PiecePtr GeneratePiece(PuzzleData& puzzleData);
    /// Its id, once there is one.
    PieceId generatedId() const { return m_GeneratedId; }

private:
    PiecePtr Hit(int damage, PuzzleData& puzzleData);

    PieceId m_GeneratedId;
};

} // namespace Orlep::Puzzle
