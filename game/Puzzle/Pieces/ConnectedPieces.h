#pragma once

#include "game/Puzzle/Pieces/GroupedPiece.h"

#include <array>

namespace Orlep::Puzzle {

class PieceData;

/// One cell of a curtain, a fossil or a teacup. The first cell of the group in scan order is its head, and holds
/// the list of all of them. Each cell counts for the stage's target.
class IConnectPiece : public GroupedPiece {
public:
    /// The directions of connectInfoList: clockwise from the upper neighbour.
    static constexpr std::array<PiecePosition, 8> Directions = {
        {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

    /// The piece's cell.
    PiecePosition position;

    /// Which neighbours belong to the same group. All false for a curtain.
    const std::array<bool, 8>& connectInfoList() const { return m_ConnectInfoList; }
    /// Whether this is the head of its group.
    bool IsParent() const { return !m_ConnectPieceList.empty(); }
    /// The cells of the group, the head first. Empty for every other piece, and once the group has left.
    std::vector<std::shared_ptr<IConnectPiece>> members() const;

    /// Adds a piece of the same class and parent id to the group that this one heads.
    void Connect(IConnectPiece& piece, const PieceData& board);
    void CheckAndErase(PuzzleData& puzzleData) final;

protected:
    using GroupedPiece::GroupedPiece;

    void SetConnect(const PieceData& board);

private:
    virtual void OnConnect(IConnectPiece& piece, const PieceData& board) { piece.SetConnect(board); }
    virtual bool IsFinished(std::size_t brokenCells, std::size_t /*cells*/) const { return brokenCells > 0; }
    void OnItemHit(int damage, PuzzleData& puzzleData, PieceId srcId) override;
    void OnNearMatch(const NearMatchData& nearMatchData, PuzzleData& puzzleData) override;

    std::array<bool, 8> m_ConnectInfoList{};
    // Weak, since the head lists itself.
    std::vector<std::weak_ptr<IConnectPiece>> m_ConnectPieceList;
};

/// Covers its cells until enough pieces of its colour have been erased. Nothing else hurts it.
class CurtainPiece final : public IConnectPiece {
public:
    explicit CurtainPiece(std::string parentId = {}, int hp = 1, PieceType subType = PieceType::Empty)
        : IConnectPiece(PieceType::Curtain, std::move(parentId), hp, subType) {}

    /// On the head: the step from its cell to the far corner of the group.
    PiecePosition size() const { return m_Size; }
    /// On the head: every cell loses that many points.
    void ApplyCurtainDamage(int count);

private:
    void OnConnect(IConnectPiece& piece, const PieceData& board) override;
    void OnItemHit(int, PuzzleData&, PieceId) override {}

    PiecePosition m_Size;
};

/// Leaves as soon as one of its cells is broken.
class FossilPiece final : public IConnectPiece {
public:
    explicit FossilPiece(std::string parentId = {}, int hp = 1)
        : IConnectPiece(PieceType::Fossil, std::move(parentId), hp) {}
};

/// Leaves when all of its cells are broken.
class TeacupPiece final : public IConnectPiece {
public:
    explicit TeacupPiece(std::string parentId = {}, int hp = 1)
        : IConnectPiece(PieceType::Teacup, std::move(parentId), hp) {}

private:
    bool IsFinished(std::size_t brokenCells, std::size_t cells) const override { return brokenCells == cells; }
};

} // namespace Orlep::Puzzle
