/*
 * Builds damage areas and edits them as a flat list with one entry per cell, found by linear
 * search. Row, Column, Square and Cross pass a test to AreaWhere, which scans the board and so
 * clips the area to it; holes pass like other cells. Single additions and merges both go through
 * the Add that takes one cell and one id, which keeps a cell from getting a second entry.
 */
#include "game/Puzzle/Board/DamageData.h"

#include "game/Puzzle/Board/PieceData.h"

#include <algorithm>

namespace Orlep::Puzzle {

namespace {

template <typename Covers>
DamageData AreaWhere(const PieceData& board, PieceId id, Covers covers) {
    DamageData area;
    for (const PiecePosition cell : board.cells())
        if (covers(cell)) area.Add(cell, id);
    return area;
}

} // namespace

DamageData DamageData::Row(const PieceData& board, int y, PieceId id) {
    return AreaWhere(board, id, [y](PiecePosition cell) { return cell.y == y; });
}

DamageData DamageData::Column(const PieceData& board, int x, PieceId id) {
    return AreaWhere(board, id, [x](PiecePosition cell) { return cell.x == x; });
}

DamageData DamageData::Square(const PieceData& board, PiecePosition centre, int reach, PieceId id) {
    return AreaWhere(board, id, [=](PiecePosition cell) {
        return std::abs(cell.x - centre.x) <= reach && std::abs(cell.y - centre.y) <= reach;
    });
}

// The test joins its two parts with "or", where Square uses "and". With reach 1 around (4,5), a 9
// by 11 board gives columns 3 to 5 and rows 4 to 6: 33 + 27 - 9 = 51 cells.
DamageData DamageData::Cross(const PieceData& board, PiecePosition centre, int reach, PieceId id) {
    return AreaWhere(board, id, [=](PiecePosition cell) {
        return std::abs(cell.x - centre.x) <= reach || std::abs(cell.y - centre.y) <= reach;
    });
}

DamageData DamageData::Plus(const PieceData& board, PiecePosition centre, PieceId id) {
    // The centre goes in without a bounds check; only the neighbours are checked.
    DamageData area(centre, id);
    for (const PiecePosition step : {BoardStep::Left, BoardStep::Right, BoardStep::Down, BoardStep::Up})
        if (board.CheckInnerArea(centre + step)) area.Add(centre + step, id);
    return area;
}

// An entry starts with one id, so an empty span means that the cell has no entry, which Contains
// relies on. The span points into the entry and must not outlive a change to the list.
std::span<const PieceId> DamageData::Get(PiecePosition position) const {
    const auto entry = std::ranges::find(m_Damage, position, &Entry::position);
    if (entry == m_Damage.end()) return {};
    return entry->ids;
}

void DamageData::Add(PiecePosition position, PieceId id) {
    const auto entry = std::ranges::find(m_Damage, position, &Entry::position);
    if (entry == m_Damage.end())
        m_Damage.push_back({position, {id}});
    else
        entry->ids.push_back(id);
}

void DamageData::Add(const DamageData& other) {
    for (const auto& [position, ids] : other.m_Damage)
        for (const PieceId id : ids) Add(position, id);
}

void DamageData::Remove(PiecePosition position) {
    std::erase_if(m_Damage, [position](const Entry& entry) { return entry.position == position; });
}

void DamageData::Remove(std::span<const PiecePosition> positions) {
    for (const PiecePosition position : positions) Remove(position);
}

void DamageData::RemoveAll(const DamageData& other) {
    std::erase_if(m_Damage, [&other](const Entry& entry) { return other.Contains(entry.position); });
}

} // namespace Orlep::Puzzle
