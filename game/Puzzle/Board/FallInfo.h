#pragma once

#include "game/Data/PiecePosition.h"

#include <vector>

namespace Orlep::Puzzle {

/// The way a piece has come in the current turn.
class FallInfo {
public:
    /// The cells passed, the starting cell first. A piece that falls again in the same turn adds to it.
    std::vector<PiecePosition> path;

    /// How many steps after the first piece of its column the piece starts.
    int delay() const { return m_Delay; }
    /// Only the first delay of a turn counts.
    void SetDelay(int delay) {
        if (m_Delay == 0) m_Delay = delay;
    }

    void Reset(PiecePosition position) {
        path.assign(1, position);
        m_Delay = 0;
    }

    /// The starting cell and the straight steps.
    int GetFallPathCount() const { return static_cast<int>(path.size()) - GetFallPathXCount(); }
    /// The diagonal steps.
    int GetFallPathXCount() const;
    /// Where the path first meets the cell, or -1.
    int IndexOf(PiecePosition cell) const;

private:
    int m_Delay = 0;
};

} // namespace Orlep::Puzzle
