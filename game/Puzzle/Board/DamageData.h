#pragma once

#include "game/Data/PiecePosition.h"
#include "game/Puzzle/Board/PieceId.h"

#include <span>
#include <vector>

namespace Orlep::Puzzle {

class PieceData;

/// The cells that an activation damages, each with the ids of its sources. Cells and ids keep the order in which
/// they were added, and an id may stand twice.
class DamageData {
public:
    struct Entry {
        PiecePosition position;
        std::vector<PieceId> ids;
    };

    DamageData() = default;
    DamageData(PiecePosition position, PieceId id) { Add(position, id); }

    static DamageData Row(const PieceData& board, int y, PieceId id);
    static DamageData Column(const PieceData& board, int x, PieceId id);
    /// The cells at most `reach` columns and rows away.
    static DamageData Square(const PieceData& board, PiecePosition centre, int reach, PieceId id);
    /// The whole rows and columns at most `reach` away.
    static DamageData Cross(const PieceData& board, PiecePosition centre, int reach, PieceId id);
    /// The cell, then its left, right, lower and upper neighbour.
    static DamageData Plus(const PieceData& board, PiecePosition centre, PieceId id);

    const std::vector<Entry>& damage() const { return m_Damage; }
    int count() const { return static_cast<int>(m_Damage.size()); }
    bool empty() const { return m_Damage.empty(); }
    bool Contains(PiecePosition position) const { return !Get(position).empty(); }
    /// The ids that hit the cell; none when it is not hit.
    std::span<const PieceId> Get(PiecePosition position) const;

    void Add(PiecePosition position, PieceId id);
    void Add(const DamageData& other);
    void Remove(PiecePosition position);
    void Remove(std::span<const PiecePosition> positions);
    void RemoveAll(const DamageData& other);
    void Clear() { m_Damage.clear(); }

private:
    std::vector<Entry> m_Damage;
};

} // namespace Orlep::Puzzle
