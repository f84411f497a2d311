/*
 * Moves the pieces of a board downwards for one fall pass; y grows upwards and row 0 is the
 * bottom. The constructor records what blocks each cell, then Settle repeats sweeps in which
 * FindDrop looks for a target and Move swaps the slots. FindDrop reads the board as it is now,
 * while IsCutOffFromAbove and FindFeedRow also use the record, so each pass needs a new Gravity.
 */
#include "game/Puzzle/Rules/Gravity.h"

namespace Orlep::Puzzle {

namespace {

constexpr PiecePosition DownLeft{-1, -1};
constexpr PiecePosition DownRight{1, -1};

/// A rope or a curtain keeps the piece in its cell.
bool IsPinned(const PieceHeightData& cell) {
    return cell.TypeOf(PieceLayer::Hold) == PieceType::Rope || cell.TypeOf(PieceLayer::Barrier) == PieceType::Curtain;
}

bool IsVacant(const PieceHeightData& cell) {
    return cell.piece().isEmpty() && !cell.blank();
}

} // namespace

Gravity::Gravity(PieceData& board) : m_Board(board) {
    for (const PiecePosition cell : board.cells()) {
        const PieceHeightData& layers = board.Get(cell);
        const IPiece& piece = layers.piece();
        // A rope or a curtain outweighs a reservation: a reserved piece under one counts as a
        // lasting block, while a free one only awaits its sweep.
        const bool waitingRainbow = piece.pieceType() == PieceType::Rainbow && !piece.enableFall();
        const bool pinned = IsPinned(layers);
        m_Before.at(static_cast<std::size_t>(cell.x)).at(static_cast<std::size_t>(cell.y)) = {
            .blocks = pinned || !piece.enableFall(),
            .awaitsSweep = waitingRainbow || (piece.reserveRainbow() && !pinned),
            .holdFalls = layers[PieceLayer::Hold]->enableFall(),
        };
    }
}

bool Gravity::Settle() {
    // Straight falls are finished first, so slides start only when no column can settle further by
    // itself. The second loop tries straight falls as well, since a slide can open a gap.
    bool moved = false;
    while (Sweep(false)) moved = true;
    while (Sweep(true)) moved = true;
    return moved;
}

bool Gravity::Sweep(bool diagonally) {
    bool moved = false;
    for (int x = 0; x < m_Board.width(); ++x) {
        // Rows go from the bottom up, so that a piece leaves its cell before the one above is
        // tried. With row 0 vacant and free pieces in rows 1 to 3, one straight sweep drops all
        // three, with delays 1, 2 and 3.
        int delay = 1;
        for (int y = 0; y < m_Board.height(); ++y) {
            if (FallInline({x, y}, BoardStep::Down, delay)) moved = true;
            if (diagonally &&
                (FallDiagonalInline({x, y}, DownLeft, delay) || FallDiagonalInline({x, y}, DownRight, delay)))
                moved = true;
        }
    }
    return moved;
}

bool Gravity::FallInline(PiecePosition base, PiecePosition direction, int& delay) {
    const std::optional<Drop> drop = FindDrop(base, direction);
    if (!drop) {
        delay = 1;
        return false;
    }
    if (BeforeAt(base).holdFalls) Move(base, *drop, PieceLayer::Hold, delay);
    Move(base, *drop, PieceLayer::Piece, delay);
    ++delay;
    return true;
}

bool Gravity::FallDiagonalInline(PiecePosition base, PiecePosition direction, int& delay) {
    const PiecePosition target = base + direction;
    if (target.x < 0 || target.x >= m_Board.width()) return false;
    // Looking up the other column is dear, and an attempt that is bound to fail would only restart the delays.
    if (delay == 1 && !FindDrop(base, direction)) return false;
    // If the target's own column may still fill it, FallInline is not called and the delay stays
    // as it is.
    return IsCutOffFromAbove(target) && FallInline(base, direction, delay);
}

std::optional<Gravity::Drop> Gravity::FindDrop(PiecePosition base, PiecePosition direction) const {
    const PieceHeightData& cell = m_Board.Get(base);
    const int lastRow = cell.throughBlank() ? LowestRowThroughHoles(base) : base.y;
    // The way out below the last hole is tried first, then each row above it up to the piece's
    // own.
    for (int y = lastRow; y <= base.y; ++y) {
        const PiecePosition target = PiecePosition{base.x, y} + direction;
        if (!m_Board.CheckInnerArea(target)) break;
        if (!IsVacant(m_Board.Get(target))) continue;
        // These conditions depend on the base cell alone, so no other target could help and the
        // search ends.
        if (cell.piece().isEmpty() || !cell.piece().enableFall() || IsPinned(cell)) break;
        return Drop{target, lastRow};
    }
    return std::nullopt;
}

// From row 5, with holes in rows 4 and 3 and a cell in row 2, the result is 3. If the holes run
// down to row 0 there is nowhere to land, and the base's own row is returned, as it is when no
// hole lies directly below.
int Gravity::LowestRowThroughHoles(PiecePosition base) const {
    for (int y = base.y - 1; y >= 0; --y)
        if (!m_Board.Get({base.x, y}).blank()) return y + 1;
    return base.y;
}

void Gravity::Move(PiecePosition base, Drop drop, PieceLayer layer, int delay) {
    PiecePtr& slot = m_Board.Get(drop.target)[layer];
    slot.swap(m_Board.Get(base)[layer]);
    IPiece& piece = *slot;
    if (piece.isEmpty()) return;
    // The holes on the way join the path: a straight drop from row 5 with lastRow 3 adds rows 4
    // and 3, then the target in row 2.
    for (int y = base.y - 1; y >= drop.lastRow; --y) piece.fallInfo.path.push_back({base.x, y});
    piece.fallInfo.path.push_back(drop.target);
    piece.fallInfo.SetDelay(delay);
    piece.endPosition = drop.target;
    piece.SetMoving(true);
}

// Walks up from the target until a cell decides. A spawn point, or a waiting rainbow that is still
// in its cell, means that the column may yet fill the target, so a slide is refused.
bool Gravity::IsCutOffFromAbove(PiecePosition target) const {
    if (target.y < 0) return true;
    for (PiecePosition cell = target; cell.y < m_Board.height(); ++cell.y) {
        const PieceHeightData& layers = m_Board.Get(cell);
        if (layers.blank()) {
            if (CheckGeneratePoint(cell)) return false;
            if (!m_Board.CheckThroughPoint(cell.x, cell.y)) return true;
        }
        const Before& before = BeforeAt(cell);
        if (before.awaitsSweep && layers.TypeOf(PieceLayer::Piece) == PieceType::Rainbow) return false;
        if (before.blocks && !before.awaitsSweep) return true;
        if (layers.IsGeneratePoint()) return false;
    }
    return false;
}

// Matters when the walk up begins in a hole; otherwise a spawn point under the hole has already
// ended it.
bool Gravity::CheckGeneratePoint(PiecePosition hole) const {
    for (PiecePosition cell = hole; cell.y >= 0; --cell.y)
        if (!m_Board.Get(cell).blank()) return m_Board.Get(cell).IsGeneratePoint();
    return false;
}

std::optional<int> Gravity::FindFeedRow(PiecePosition cell) const {
    for (; cell.y < m_Board.height(); ++cell.y) {
        const PieceHeightData& layers = m_Board.Get(cell);
        // Stricter than IsCutOffFromAbove: a waiting rainbow stops this search too. Cells below it
        // are therefore neither fed nor slid into until its sweep ends.
        if (BeforeAt(cell).blocks || (layers.blank() && !m_Board.CheckThroughPoint(cell.x, cell.y)))
            return std::nullopt;
        if (layers.IsGeneratePoint()) return cell.y;
    }
    // With no spawn point on the way, the piece enters at the top row, which is 8 on a board of
    // height 9.
    return m_Board.height() - 1;
}

} // namespace Orlep::Puzzle
