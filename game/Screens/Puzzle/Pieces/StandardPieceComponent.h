#pragma once

#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"

namespace Orlep::Puzzle {

/// The view of the six colours, which share one pool. Items and obstacles that go with one hit use it too, with the
/// picture of their template.
class StandardPieceComponent final : public PieceComponentBase {
public:
    using PieceComponentBase::PieceComponentBase;

    void Set(const PiecePtr& piece, PiecePosition cell) override;
    /// A piece that a generator has recoloured is blank until ChangeType.
    void UpdatePieceData(const PiecePtr& piece) override;
    /// Shows the piece's new colour, and reports that.
    void ChangeType(const PiecePtr& piece);

private:
    void SetType(IPiece& piece);
    const LayoutElement& FindImageInfo(PieceType type) const;

    PieceType m_BeforePieceType = PieceType::Empty;
};

} // namespace Orlep::Puzzle
