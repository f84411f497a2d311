#pragma once

#include "game/Puzzle/Pieces/PieceBase.h"

namespace Orlep::Puzzle {

/// What a free slot holds. It has no id, unless a stage file wrote it as an object of its own; nothing affects it.
class EmptyPiece final : public PieceBase {
public:
    EmptyPiece() : PieceBase(PieceType::Empty, 0) {}

    /// A free slot that a stage file wrote out, rather than left as a gap: the board built from it gives it an id.
    static PiecePtr Written();
    bool written() const { return m_Written; }

    PiecePtr ApplyDamage(int, PuzzleData&, PieceId) override { return shared_from_this(); }
    void ResetTurnInfo(PiecePosition) override {}

private:
    bool m_Written = false;
};

PiecePtr MakeEmptyPiece();

class NonePiece final : public PieceBase {
public:
    NonePiece() : PieceBase(PieceType::None, 0) {}
};

/// Stands in a stage where the board is to get a random standard piece.
class RandomPiece final : public PieceBase {
public:
    RandomPiece() : PieceBase(PieceType::Random, 0) {}
};

/// One of the six kinds that match.
class StandardPiece final : public PieceBase {
public:
    explicit StandardPiece(PieceType type);

    void Initialize(const IPiece& srcPiece, PieceId srcId, PiecePosition srcViewPosition) override;
    /// A piece that the view still shows above the board is not reserved.
    bool ReserveRainbow(PuzzleData& puzzleData) override;
    void EndReserveRainbow() override { SetReserveRainbow(false); }
    /// The piece does not match again until the view has shown the new kind and cleared typeChanging.
    void ChangeType(PieceType type);
};

} // namespace Orlep::Puzzle
