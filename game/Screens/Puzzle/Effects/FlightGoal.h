#pragma once

#include "engine/Scene/Component.h"
#include "game/Puzzle/Board/PieceId.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep::Puzzle {

class PieceComponentBase;

/// What a flight heads for: the view of a piece, or a place such as a floor tile. A view goes back to its pool when
/// its piece is erased and soon shows another, so the goal remembers which piece was meant.
class FlightGoal {
public:
    /// Nothing, which is gone from the start.
    FlightGoal() = default;
    explicit FlightGoal(Node& place) : m_Node(place) {}
    explicit FlightGoal(PieceComponentBase& view);

    bool isGone() const;
    /// In the world. It must not be gone.
    Vec2 position() const { return m_Node->worldPosition(); }
    /// Null for a place, and once it is gone.
    PieceComponentBase* view() const { return isGone() ? nullptr : m_View; }

private:
    Handle<Node> m_Node;
    PieceComponentBase* m_View = nullptr;
    PieceId m_PieceId;
};

} // namespace Orlep::Puzzle
