#pragma once

#include "game/Puzzle/Pieces/PieceBase.h"

namespace Orlep::Puzzle {

class PieceData;

/// A missile, a rocket, a bomb or a rainbow.
class ItemPiece : public PieceBase {
public:
    /// The coins that the item pays at the clear. It pays once, however many cycles it stays on the board.
    int TakeClearCoins();

protected:
    using PieceBase::PieceBase;

private:
    bool m_PaidClearCoins = false;
};

/// An item that damages an area around itself, and that a rainbow can hold back until its sweep ends.
class AreaItemPiece : public ItemPiece {
public:
    /// Also records the activation. A combined item damages only its own cell and records nothing.
    DamageData Execute(PuzzleData& puzzleData) final;
    bool ReserveRainbow(PuzzleData& puzzleData) final;

protected:
    using ItemPiece::ItemPiece;

private:
    virtual DamageData Area(const PuzzleData& puzzleData, PiecePosition cell) const = 0;
};

/// Damages its row.
class RocketHorizontalPiece final : public AreaItemPiece {
public:
    RocketHorizontalPiece() : AreaItemPiece(PieceType::RocketH) {}

private:
    DamageData Area(const PuzzleData& puzzleData, PiecePosition cell) const override;
};

/// Damages its column.
class RocketVerticalPiece final : public AreaItemPiece {
public:
    RocketVerticalPiece() : AreaItemPiece(PieceType::RocketV) {}

private:
    DamageData Area(const PuzzleData& puzzleData, PiecePosition cell) const override;
};

/// Damages five by five cells.
class BombPiece final : public AreaItemPiece {
public:
    static constexpr int Reach = 2;

    BombPiece() : AreaItemPiece(PieceType::Bomb) {}

private:
    DamageData Area(const PuzzleData& puzzleData, PiecePosition cell) const override;
};

/// Damages its neighbours, unless a rainbow made it. Its flight is the damage resolver's business.
class MissilePiece final : public AreaItemPiece {
public:
    MissilePiece() : AreaItemPiece(PieceType::Missile) {}

private:
    DamageData Area(const PuzzleData& puzzleData, PiecePosition cell) const override;
};

/// Sweeps one standard kind off the board. It cannot fall while it waits for the end of its sweep.
class RainbowPiece final : public ItemPiece {
public:
    RainbowPiece() : ItemPiece(PieceType::Rainbow) {}

    /// The kind to sweep: the most numerous one, or any that no other rainbow has reserved. None when there is none.
    PieceType ExecuteRainbow(PuzzleData& puzzleData, bool getMaxCountPiece) const;
};

} // namespace Orlep::Puzzle
