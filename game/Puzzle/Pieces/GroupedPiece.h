#pragma once

#include "game/Puzzle/Pieces/PieceBase.h"

#include <string>

namespace Orlep::Puzzle {

/// One cell of an obstacle that covers several. The cells of one obstacle share a parent id, by which the board's
/// creator links them. No hit removes such a piece: its obstacle leaves as a whole, at the end of a resolve pass.
class GroupedPiece : public PieceBase {
public:
    const std::string& parentId() const { return m_ParentId; }
    void SetParentId(std::string id) { m_ParentId = std::move(id); }

    /// The source must be of the same class.
    void Initialize(const IPiece& srcPiece, PieceId srcId, PiecePosition srcViewPosition) override;
    PiecePtr ApplyDamage(int damage, PuzzleData& puzzleData, PieceId srcId) final;
    PiecePtr ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) final;
    /// Takes the obstacle off the board if it is finished. Only the piece that leads it acts.
    virtual void CheckAndErase(PuzzleData&) {}

protected:
    GroupedPiece(PieceType type, std::string parentId, int hp = 1, PieceType subType = PieceType::Empty)
        : PieceBase(type, hp, subType), m_ParentId(std::move(parentId)) {}

    /// The name of the class in its error messages.
    virtual std::string NameInErrors() const { return pieceClass().fullName(); }
    static void TakeOffBoard(const IPiece& piece, PuzzleData& puzzleData);

private:
    virtual void OnItemHit(int /*damage*/, PuzzleData&, PieceId /*srcId*/) {}
    virtual void OnNearMatch(const NearMatchData&, PuzzleData&) {}

    std::string m_ParentId;
};

} // namespace Orlep::Puzzle
