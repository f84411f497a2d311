#pragma once

#include "game/Puzzle/Pieces/PieceBase.h"

namespace Orlep::Puzzle {

/// What a neighbouring match does to an obstacle.
enum class NearMatchRule {
    Nothing,
    /// One point for each match, however many of its cells touch.
    OncePerMatch,
    /// One point for each touching cell.
    EveryTouch,
};

/// An obstacle of one cell. Items hurt it by the base rule, matches by its own.
class GimmickPiece : public PieceBase {
public:
    PiecePtr ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) override;

protected:
    GimmickPiece(PieceType type, NearMatchRule rule, int hp, PieceType subType = PieceType::Empty)
        : PieceBase(type, hp, subType), m_NearMatchRule(rule) {}

private:
    NearMatchRule m_NearMatchRule;
};

template <PieceType Type, NearMatchRule Rule>
class PlainGimmickPiece final : public GimmickPiece {
public:
    explicit PlainGimmickPiece(int hp = 1) : GimmickPiece(Type, Rule, hp) {}
};

using GrassPiece = PlainGimmickPiece<PieceType::Grass, NearMatchRule::Nothing>;
using StonePiece = PlainGimmickPiece<PieceType::Stone, NearMatchRule::Nothing>;
using PotPiece = PlainGimmickPiece<PieceType::Pot, NearMatchRule::Nothing>;
using WallPiece = PlainGimmickPiece<PieceType::Wall, NearMatchRule::OncePerMatch>;
using EggPiece = PlainGimmickPiece<PieceType::Egg, NearMatchRule::OncePerMatch>;
using CardboardAllPiece = PlainGimmickPiece<PieceType::CardboardAll, NearMatchRule::OncePerMatch>;
using FoodCanPiece = PlainGimmickPiece<PieceType::FoodCan, NearMatchRule::OncePerMatch>;
using CapsulePiece = PlainGimmickPiece<PieceType::Capsule, NearMatchRule::OncePerMatch>;
using RiceCrackerPiece = PlainGimmickPiece<PieceType::RiceCracker, NearMatchRule::EveryTouch>;

/// Only matches of its colour hurt it.
class CardboardPiece final : public GimmickPiece {
public:
    explicit CardboardPiece(int hp = 1, PieceType subType = PieceType::Empty)
        : GimmickPiece(PieceType::Cardboard, NearMatchRule::OncePerMatch, hp, subType) {}

    PiecePtr ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) override;
};

/// Matches hurt it only once items have brought it down to its last point.
class PigPiece final : public GimmickPiece {
public:
    explicit PigPiece(int hp = 1) : GimmickPiece(PieceType::Pig, NearMatchRule::OncePerMatch, hp) {}

    PiecePtr ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) override;
};

/// Pays a coin when it leaves.
class BonusCoinPiece final : public GimmickPiece {
public:
    explicit BonusCoinPiece(int hp = 1) : GimmickPiece(PieceType::BonusCoin, NearMatchRule::EveryTouch, hp) {}

    PiecePtr ApplyDamage(int damage, PuzzleData& puzzleData, PieceId srcId) override;
    PiecePtr ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) override;
};

/// Lies over a piece and takes every hit in its place, also a second one from the same source.
template <PieceType Type>
class HoldPiece final : public PieceBase {
public:
    explicit HoldPiece(int hp = 1) : PieceBase(Type, hp) {}

    PiecePtr ApplyDamage(int damage, PuzzleData& puzzleData, PieceId) override { return WearDown(damage, puzzleData); }
};

using IcePiece = HoldPiece<PieceType::Ice>;
using RopePiece = HoldPiece<PieceType::Rope>;

/// Never leaves. Each hit counts for its target and raises its hit points, by which the view sees it.
class PostPiece final : public PieceBase {
public:
    PostPiece() : PieceBase(PieceType::Post) {}

    PiecePtr ApplyDamage(int damage, PuzzleData& puzzleData, PieceId srcId) override;
    PiecePtr ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) override;
};

/// Takes no damage and is collected at the bottom of its column.
class BottomExitPiece : public PieceBase {
public:
    PiecePtr ApplyDamage(int, PuzzleData&, PieceId) override { return shared_from_this(); }
    PiecePtr ApplyEndFall(PuzzleData& puzzleData) override { return Collect(puzzleData); }

protected:
    using PieceBase::PieceBase;
};

class DarumaPiece final : public BottomExitPiece {
public:
    DarumaPiece() : BottomExitPiece(PieceType::Daruma) {}
};

/// Rises by one cell in each move in which it does not fall.
class KitePiece final : public BottomExitPiece {
public:
    KitePiece() : BottomExitPiece(PieceType::Kite) {}

    bool CheckEnableSwapAbove() const { return m_CanAutoSwapThisTurn; }
    /// It does not rise for the rest of this move.
    void BlockSwapAbove() { m_CanAutoSwapThisTurn = false; }
    void ResetTurnInfo(PiecePosition position) override;

private:
    bool m_CanAutoSwapThisTurn = false;
};

/// Withdraws the rise of a kite; any other piece is left alone.
void BlockKiteRise(IPiece& piece);

} // namespace Orlep::Puzzle
