#pragma once

#include "game/Puzzle/Pieces/GroupedPiece.h"

#include <array>
#include <span>

namespace Orlep::Puzzle {

class PieceData;

/// The lower-left cell of a block. It holds the hit points and the rules of the whole block, which counts once for
/// the stage's target. Unless its class says otherwise, each item hurts it once a move and matches do not.
class IParentPiece : public GroupedPiece {
public:
    PieceType childType() const { return ChildTypeOf(pieceType()); }
    /// The other cells of the block. The list outlasts the block's erasure.
    const std::vector<PiecePtr>& childPieceList() const { return m_ChildPieceList; }

    /// From now on, every hit on the child reaches this piece.
    void AddChild(PiecePtr child);
    void CheckAndErase(PuzzleData& puzzleData) override;

protected:
    using GroupedPiece::GroupedPiece;

    void EraseBlock(PuzzleData& puzzleData);
    /// One point, unless that match has hit the block before.
    void TakeMatch(const NearMatchData& nearMatchData);

private:
    void OnItemHit(int damage, PuzzleData& puzzleData, PieceId srcId) override;

    std::vector<PiecePtr> m_ChildPieceList;
};

/// Any other cell of a block. It passes every hit on to its parent.
class IChildPiece : public GroupedPiece {
public:
    PieceType targetType() const final;

protected:
    using GroupedPiece::GroupedPiece;

private:
    friend class IParentPiece;

    std::string NameInErrors() const override;
    void OnItemHit(int damage, PuzzleData& puzzleData, PieceId srcId) final;
    void OnNearMatch(const NearMatchData& nearMatchData, PuzzleData& puzzleData) final;

    std::weak_ptr<IPiece> m_Parent;
};

template <PieceType Type>
class ChildPiece final : public IChildPiece {
public:
    explicit ChildPiece(std::string parentId = {}) : IChildPiece(Type, std::move(parentId)) {}
};

using TreasureChildPiece = ChildPiece<PieceType::TreasureChild>;
using MixChildPiece = ChildPiece<PieceType::MixChild>;
using MixAllChildPiece = ChildPiece<PieceType::MixAllChild>;
using CupboardChildPiece = ChildPiece<PieceType::CupboardChild>;
using VaultChildPiece = ChildPiece<PieceType::VaultChild>;
using FenceChildPiece = ChildPiece<PieceType::FenceChild>;
using LanternChildPiece = ChildPiece<PieceType::LanternChild>;

/// The colours that a mix-all block asks for and that a lantern cycles through.
inline constexpr std::array BlockColours = {PieceType::Piece01, PieceType::Piece02, PieceType::Piece03,
                                            PieceType::Piece04};

/// Takes no damage, and is collected once no grass is left over it.
class TreasureParentPiece final : public IParentPiece {
public:
    explicit TreasureParentPiece(std::string parentId = {}, std::string imageName = {})
        : IParentPiece(PieceType::TreasureParent, std::move(parentId)), m_ImageName(std::move(imageName)) {}

    const std::string& imageName() const { return m_ImageName; }
    void SetImageName(std::string name) { m_ImageName = std::move(name); }

    void Initialize(const IPiece& srcPiece, PieceId srcId, PiecePosition srcViewPosition) override;
    void CheckAndErase(PuzzleData& puzzleData) override;
    /// Whether every cell is free of grass.
    bool CheckFrontErase(const PieceData& board) const;

private:
    std::string NameInErrors() const override { return pieceClass().name; }
    void OnItemHit(int damage, PuzzleData& puzzleData, PieceId srcId) override;

    std::string m_ImageName;
};

/// Matches of its colour hurt it.
class MixParentPiece final : public IParentPiece {
public:
    explicit MixParentPiece(std::string parentId = {}, PieceType subType = PieceType::Empty, int hp = 1)
        : IParentPiece(PieceType::MixParent, std::move(parentId), hp, subType) {}

private:
    void OnNearMatch(const NearMatchData& nearMatchData, PuzzleData& puzzleData) override;
};

/// Needs one hit of each of four colours. A match counts for its own colour, an item for a random missing one.
class MixAllParentPiece final : public IParentPiece {
public:
    explicit MixAllParentPiece(std::string parentId = {})
        : IParentPiece(PieceType::MixAllParent, std::move(parentId), BlockColours.size()) {}

    PieceType targetType() const override { return PieceType::MixParent; }
    PieceType eraseType() const override { return PieceType::MixParent; }
    /// The colours counted so far, in that order.
    const std::vector<PieceType>& damageTypeHistory() const { return m_DamageTypeHistory; }
    /// For a resumed puzzle. Other kinds than the four colours, and repeats, are left out.
    void RestoreDamageTypeHistory(std::span<const PieceType> colours);

    void CheckAndErase(PuzzleData& puzzleData) override;
    /// Counts the hits of this pass: the matches first, so that no item takes a colour that a match has brought.
    void ResolveDamage(PuzzleData& puzzleData);

private:
    void OnItemHit(int damage, PuzzleData& puzzleData, PieceId srcId) override;
    void OnNearMatch(const NearMatchData& nearMatchData, PuzzleData& puzzleData) override;
    bool IsMissing(PieceType colour) const;
    void CountColour(PieceType colour);

    std::vector<PieceType> m_DamageTypeHistory;
    int m_ReservedItemHits = 0;
    std::vector<PieceType> m_ReserveNearDamageHistory;
};

/// Every hit on every cell counts, except further ones from the source that opened its door.
class CupboardParentPiece final : public IParentPiece {
public:
    static constexpr int ShutHp = 11;

    explicit CupboardParentPiece(std::string parentId = {}, int hp = 1)
        : IParentPiece(PieceType::CupboardParent, std::move(parentId), hp) {}

private:
    void OnItemHit(int damage, PuzzleData& puzzleData, PieceId srcId) override;
    void OnNearMatch(const NearMatchData& nearMatchData, PuzzleData& puzzleData) override;

    PieceId m_DoorDamageId;
};

/// Only items hurt it, each once in the whole stage.
class VaultParentPiece final : public IParentPiece {
public:
    explicit VaultParentPiece(std::string parentId = {}, int hp = 1)
        : IParentPiece(PieceType::VaultParent, std::move(parentId), hp) {}

private:
    void OnItemHit(int damage, PuzzleData& puzzleData, PieceId srcId) override;

    std::vector<PieceId> m_StageDamageHistory;
};

/// Any match hurts it. When it breaks, it leaves grass on its own cells and those around them.
class FenceParentPiece final : public IParentPiece {
public:
    explicit FenceParentPiece(std::string parentId = {}, int hp = 1)
        : IParentPiece(PieceType::FenceParent, std::move(parentId), hp) {}

    void CheckAndErase(PuzzleData& puzzleData) override;
    void GenerateGrass(PuzzleData& puzzleData) const;
    static bool CheckEnableGenerateGrass(const PuzzleData& puzzleData, PiecePosition cell);

private:
    void OnNearMatch(const NearMatchData& nearMatchData, PuzzleData&) override { TakeMatch(nearMatchData); }
};

/// Matches of its colour hurt it, and each move that achieves something changes that colour.
class LanternParentPiece final : public IParentPiece {
public:
    explicit LanternParentPiece(std::string parentId = {}, PieceType subType = PieceType::Empty, int hp = 1)
        : IParentPiece(PieceType::LanternParent, std::move(parentId), hp, subType) {}

    /// Goes on to the next colour, at most once a move.
    void UpdateSubType();
    /// Keeps the colour for the rest of this move.
    void BlockUpdate() { m_BlockUpdateSubType = true; }
    void ResetTurnInfo(PiecePosition position) override;

private:
    void OnNearMatch(const NearMatchData& nearMatchData, PuzzleData& puzzleData) override;

    bool m_BlockUpdateSubType = false;
};

} // namespace Orlep::Puzzle
