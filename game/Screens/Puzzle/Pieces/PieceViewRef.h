#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Handle.h"
#include "game/Puzzle/Board/PieceId.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep::Puzzle {

class PieceComponentBase;

/// Holds a view across a wait. A handle is not enough for that, since a pooled view lives on and shows another piece.
class PieceViewRef {
public:
    PieceViewRef() = default;
    PieceViewRef(PieceComponentBase* view);
    PieceViewRef(PieceComponentBase& view) : PieceViewRef(&view) {}

    /// Null from the moment that the view's erasure starts.
    PieceComponentBase* get() const;
    explicit operator bool() const { return get() != nullptr; }

private:
    Handle<PieceComponentBase> m_View;
    PieceId m_Id;
};

/// What a missile flies to: a piece, which may move or go, or a cell, which stays.
class FlightGoal {
public:
    explicit FlightGoal(PieceViewRef piece) : m_Piece(std::move(piece)) {}
    explicit FlightGoal(Vec2 cellPosition) : m_Position(cellPosition), m_IsCell(true) {}

    bool erased() const { return !m_IsCell && !m_Piece; }
    /// Null for a cell, and once the piece has gone.
    PieceComponentBase* view() const { return m_Piece.get(); }
    /// In the world. For a piece that has gone, where it was last seen.
    Vec2 position() const;

private:
    PieceViewRef m_Piece;
    mutable Vec2 m_Position;
    bool m_IsCell = false;
};

} // namespace Orlep::Puzzle
