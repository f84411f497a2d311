/*
 * Uses MatchShapes to answer two questions: what matches now, and which moves could be made. Check
 * asks every cell and merges the answers, so a line met again from another of its cells adds
 * nothing new to the matched list. Hint carries out each possible swap on the board itself, ranks
 * what it brings about, and undoes it. Only Check needs an instance, because choosing where an
 * item appears may draw on the random source.
 */
#include "game/Puzzle/Rules/PieceMatcher.h"

#include "game/Puzzle/Rules/ItemPieceCombiner.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"

#include <algorithm>

namespace Orlep::Puzzle {

namespace {

bool Holds(const Cells& cells, PiecePosition cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// An empty position means that no cell was fit for an item, and is dropped here so that it never
// becomes a candidate.
void AddOnce(Cells& cells, PiecePosition cell) {
    if (!cell.CheckEmpty() && !Holds(cells, cell)) cells.push_back(cell);
}

HintPriority TapPriorityOf(PieceType type) {
    switch (type) {
    case PieceType::Rainbow: return HintPriority::Rainbow;
    case PieceType::Bomb: return HintPriority::Bomb;
    case PieceType::Missile: return HintPriority::Missile;
    case PieceType::RocketH: return HintPriority::RocketH;
    case PieceType::RocketV: return HintPriority::RocketV;
    default: return HintPriority::Empty;
    }
}

/// The hint, if any, for the piece that a trial swap has brought to the cell from `cell + back`.
void HintSwapped(PuzzleData& puzzleData, PiecePosition cell, PiecePosition back) {
    const PiecePtr& moved = puzzleData.pieceList.Get(cell)[PieceLayer::Piece];
    const auto add = [&](const Cells& cells, HintPriority priority) {
        puzzleData.AddHint(moved, back, cells, priority);
    };

    const HintPriority combination =
        ItemPieceCombiner::GetHintPriority(*moved, puzzleData.pieceList.PieceAt(cell + back));
    // Two items that combine need no match, so the hint carries no cells and the shapes are not
    // looked at.
    if (combination != HintPriority::Empty) return add({}, combination);

    const MatchShapes shapes = MatchShapes::At(puzzleData, cell);
    if (shapes.empty()) return;
    // One hint at most is added, for the first shape that fits. A line of five that also touches a
    // square is hinted as a rainbow only.
    if (shapes.HasRainbowLine()) return add(shapes.Lines(), HintPriority::Rainbow);
    if (!shapes.bomb.empty()) return add(shapes.bomb, HintPriority::Bomb);
    if (!shapes.square.empty()) return add(shapes.square, HintPriority::Missile);
    if (shapes.vertical.size() >= MatchShapes::RocketLine) return add(shapes.Lines(), HintPriority::RocketH);
    if (shapes.horizontal.size() >= MatchShapes::RocketLine) return add(shapes.Lines(), HintPriority::RocketV);
    add(shapes.Lines(), HintPriority::Match);
}

void HintSwap(PuzzleData& puzzleData, PiecePosition cell, PiecePosition step) {
    PieceData& board = puzzleData.pieceList;
    // Only the neighbour is tested here; the caller has already made sure that the cell itself can
    // be swapped.
    if (!board.CheckInnerArea(cell + step) || !board.Get(cell + step).IsSwappable()) return;
    PiecePtr& here = board.Get(cell)[PieceLayer::Piece];
    PiecePtr& there = board.Get(cell + step)[PieceLayer::Piece];
    // Only the pieces change places, while covers and other layers stay where they are. Both ends
    // must be examined before the second swap puts the board back.
    here.swap(there);
    // The second position is the way back to where the piece came from, hence the opposite sign
    // for the other end.
    HintSwapped(puzzleData, cell, step);
    HintSwapped(puzzleData, cell + step, -step);
    here.swap(there);
}

void HintSelect(PuzzleData& puzzleData, PiecePosition cell) {
    const PieceHeightData& layers = puzzleData.pieceList.Get(cell);
    const HintPriority priority = TapPriorityOf(layers.TypeOf(PieceLayer::Piece));
    if (priority != HintPriority::Empty && !layers.IsCovered())
        puzzleData.AddHint(layers[PieceLayer::Piece], {}, {&cell, 1}, priority);
}

} // namespace

MatchResult PieceMatcher::Check(const PuzzleData& puzzleData, const SwapData& swapData) {
    MatchResult result;
    const auto match = [&](const Cells& group) {
        for (const PiecePosition cell : group) AddOnce(result.matched, cell);
    };
    // Adds the whole group to the matches, but only one cell of it as a place for the item.
    // Without a swap the place is drawn anew on each call, so one line can yield several
    // candidates.
    const auto propose = [&](const Cells& group, Cells& candidates) {
        match(group);
        AddOnce(candidates, GetItemGeneratePosition(group, puzzleData.pieceList, swapData));
    };

    // Unlike in the hints, one cell can propose several items here: a line of four that is part of
    // a square gives both a rocket and a missile.
    for (const PiecePosition cell : puzzleData.pieceList.cells()) {
        const MatchShapes shapes = MatchShapes::At(puzzleData, cell);
        if (shapes.empty()) continue;
        const Cells lines = shapes.Lines();
        if (shapes.HasRainbowLine()) propose(lines, result.rainbow);
        if (!shapes.bomb.empty()) propose(shapes.bomb, result.bomb);
        if (!shapes.square.empty()) propose(shapes.square, result.missile);
        // A rocket flies across the line that made it.
        if (shapes.vertical.size() >= MatchShapes::RocketLine) propose(lines, result.rocketH);
        if (shapes.horizontal.size() >= MatchShapes::RocketLine) propose(lines, result.rocketV);
        // Covers the plain lines of three, which match without proposing an item.
        match(lines);
    }
    return result;
}

PiecePosition PieceMatcher::GetItemGeneratePosition(const Cells& group, const PieceData& board,
                                                    const SwapData& swapData) {
    // Without a swap there is no preferred cell, so one is drawn from those that nothing holds. If
    // all are held, no item is made from this call.
    if (swapData.CheckEmpty()) {
        Cells unheld = group;
        std::erase_if(unheld, [&](PiecePosition cell) { return board.Get(cell).Holds(PieceLayer::Hold); });
        return unheld.empty() ? PiecePosition::empty() : m_Rand.Pick(unheld);
    }
    // The dragged piece's cell is preferred, then the one it left, where its partner now is. After
    // a swap from (5, 2) by (0, 1), (5, 3) is tried before (5, 2). A group that touches neither
    // gets a random cell.
    const PiecePosition landed = PuzzleUtil::GetPiecePosition(*swapData.pieceData, board);
    if (Holds(group, landed)) return landed;
    if (Holds(group, landed - swapData.swapVec)) return landed - swapData.swapVec;
    return m_Rand.Pick(group);
}

// The bomb needs no test of its own: once its region is settled, both its lines are present as
// well. While a piece there still moves, At returns the bomb alone, and the answer is no.
bool PieceMatcher::CheckSingle(const PuzzleData& puzzleData, PiecePosition cell) {
    const MatchShapes shapes = MatchShapes::At(puzzleData, cell);
    return !shapes.square.empty() || !shapes.horizontal.empty() || !shapes.vertical.empty();
}

void PieceMatcher::Hint(PuzzleData& puzzleData) {
    puzzleData.InitHint();
    for (const PiecePosition cell : puzzleData.pieceList.cells()) {
        if (puzzleData.pieceList.Get(cell).IsSwappable()) {
            // Right and up are enough, since HintSwap looks at both ends. The pair (2, 2) and (3,
            // 2) is tried from (2, 2) only, so no swap is hinted twice.
            HintSwap(puzzleData, cell, BoardStep::Right);
            HintSwap(puzzleData, cell, BoardStep::Up);
        }
        // Stands outside the test above, because tapping an item does not depend on whether its
        // cell can be swapped.
        HintSelect(puzzleData, cell);
    }
    puzzleData.SortHint();
}

} // namespace Orlep::Puzzle
