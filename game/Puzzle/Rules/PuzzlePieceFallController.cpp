/*
 * Moves the board to its settled state in one go and then meters how the views follow. Fall lets
 * Gravity settle, spawns pieces, raises kites and, once the paths are final, indexes them by their
 * second cell. ResetFallPause uses that index to let waiting pieces enter a cell one at a time.
 * The stops in front of a sweep are kept apart from this, in rainbowPausePosition, and a piece
 * that has such a stop is passed over in the entry queue.
 */
#include "game/Puzzle/Rules/PuzzlePieceFallController.h"

#include "game/Puzzle/Pieces/GimmickPieces.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Rules/Gravity.h"
#include "game/Puzzle/Rules/PieceSpawner.h"

#include <algorithm>

namespace Orlep::Puzzle {

namespace {

// A piece and what holds it travel together, so swaps and pauses have to cover both layers.
constexpr std::array MovingLayers = {PieceLayer::Piece, PieceLayer::Hold};

bool IsHeldBySweep(const IPiece& piece) {
    return piece.isStandard() && !piece.enableFall();
}

/// The pieces that others may have to stop for: those held by a sweep, and those that stop for one themselves.
std::vector<const IPiece*> FindPauseCauses(const PieceData& board) {
    std::vector<const IPiece*> causes;
    board.ForEachPiece([&](const IPiece& piece) {
        if (IsHeldBySweep(piece) || !piece.rainbowPausePosition.CheckEmpty()) causes.push_back(&piece);
    });
    return causes;
}

/// Where on its path the piece would run into the other one, or -1.
int MeetingIndex(const IPiece& piece, const IPiece& other) {
    const FallInfo& fall = piece.fallInfo;
    if (other.fallInfo.IndexOf(other.rainbowPausePosition) >= 0) {
        // The other piece's stop matters only if it lies further along this path than the cell
        // where the piece is shown now.
        const int pause = fall.IndexOf(other.rainbowPausePosition);
        if (pause > fall.IndexOf(piece.nowViewPosition)) return pause;
    }
    // y grows upwards, so a smaller y is nearer the bottom.
    const bool heldBelow = IsHeldBySweep(other) && other.nowViewPosition.y < piece.nowViewPosition.y;
    return heldBelow ? fall.IndexOf(other.nowViewPosition) : -1;
}

/// Stops the piece, and the ice that falls with it, one cell before the first cause on its path.
void SetRainbowPauseSingle(IPiece& piece, IPiece* hold, std::span<const IPiece* const> causes) {
    std::optional<int> first;
    for (const IPiece* other : causes) {
        const int index = other == &piece ? -1 : MeetingIndex(piece, *other);
        if (index >= 0) first = std::min(index, first.value_or(index));
    }
    if (!first) return;
    // With a cause at index 3 the piece stops at index 2. With one at index 0 there is no cell
    // before it, so the stop is index 0 itself.
    const auto stop = static_cast<std::size_t>(std::max(0, *first - 1));
    piece.rainbowPausePosition = piece.fallInfo.path[stop];
    // The ice has a path of its own, which may be shorter, so the index is checked against it.
    if (hold && hold->pieceType() == PieceType::Ice && stop < hold->fallInfo.path.size())
        hold->rainbowPausePosition = hold->fallInfo.path[stop];
}

/// Gives a spawned piece its way from above the feeding cell down to its own.
void PrepareEntry(IPiece& piece, PiecePosition start, PiecePosition cell, int delay) {
    piece.fallStartPosition = start;
    // From y = 8 down to y = 5 the path is 8, 7, 6, 5: both ends count, which makes 8 - 5 + 1 = 4
    // cells.
    piece.fallInfo.path.reserve(static_cast<std::size_t>(start.y - cell.y) + 1);
    for (int y = start.y; y >= cell.y; --y) piece.fallInfo.path.push_back({cell.x, y});
    piece.fallInfo.SetDelay(delay);
    piece.endPosition = cell;
    // Held until ResetFallPause lets it in; pieces fed from the same cell would otherwise all
    // start there at once.
    piece.pauseFall = true;
    piece.generateFall = true;
    piece.SetMoving(true);
}

void SwapAbovePiece(PieceData& board, PiecePosition lower) {
    const PiecePosition upper = lower + BoardStep::Up;
    for (const PieceLayer layer : MovingLayers) {
        board.Get(lower)[layer].swap(board.Get(upper)[layer]);
        for (const PiecePosition cell : {lower, upper}) {
            IPiece& piece = *board.Get(cell)[layer];
            if (piece.isEmpty()) continue;
            piece.SetMoving(true);
            piece.swapAbovePosition = piece.endPosition = cell;
            piece.fallInfo.Reset(cell);
            // Without the block, a scan that reaches the upper cell later in the same pass could
            // raise the kite once more.
            BlockKiteRise(piece);
        }
    }
}

void RaiseKite(PieceData& board, PiecePosition cell) {
    KitePiece& kite = *board.PieceAt(cell).As<KitePiece>();
    const PieceHeightData& above = board.Get(cell + BoardStep::Up);
    if (board.Get(cell).Holds(PieceLayer::Hold) || !kite.CheckEnableSwapAbove() || above.blank()) return;

    const IPiece& other = above.piece();
    if (other.pieceType() == PieceType::Kite) return kite.BlockSwapAbove();
    if (other.isEmpty() || above.TypeOf(PieceLayer::Barrier) == PieceType::Curtain) return;
    // The piece above must be at rest and free to move; one that a sweep holds has enableFall off
    // and stays where it is.
    if (!other.isMoving() && other.enableFall() && other.enableMove()) SwapAbovePiece(board, cell);
}

void UpdateKite(PieceData& board) {
    // The top row is left out because RaiseKite reads the cell above.
    for (const PiecePosition cell : CellRange({}, {board.width(), board.height() - 1}))
        if (board.PieceAt(cell).pieceType() == PieceType::Kite) RaiseKite(board, cell);
}

/// The piece with the longer way ahead of it leaves first.
std::pair<int, int> ReleaseRank(const IPiece& piece) {
    // Pairs compare by their first number: (5, 0) leaves before (4, 2), and the sideways count
    // decides only between equal path counts.
    return {piece.fallInfo.GetFallPathCount(), piece.fallInfo.GetFallPathXCount()};
}

} // namespace

bool PuzzlePieceFallController::Fall(PuzzleData& puzzleData) {
    puzzleData.ResetItemExecuteTurn();
    if (!puzzleData.swapData.CheckEmpty()) puzzleData.swapData = SwapData::empty();

    // Spawning relies on the settled board, since only then is it known which cells are still
    // empty.
    Gravity gravity(puzzleData.pieceList);
    const bool moved = gravity.Settle();
    const std::vector<PiecePosition> feedCells = Spawn(puzzleData, gravity);
    UpdateKite(puzzleData.pieceList);

    // Indexed after the kites have risen, because their swaps reset paths and would leave outdated
    // second cells in the index.
    IndexFallPaths(puzzleData.pieceList);
    // Starts one waiting piece at each feeding cell that is clear; the rest stay paused until
    // ResetFallPause is called again.
    for (const PiecePosition cell : feedCells) ResetFallPause(cell + BoardStep::Up, cell);
    return moved || !feedCells.empty();
}

std::vector<PiecePosition> PuzzlePieceFallController::Spawn(PuzzleData& puzzleData, const Gravity& gravity) {
    PieceData& board = puzzleData.pieceList;
    PieceSpawner spawner(puzzleData, m_Util);
    // Collected before spawning, so the new pieces do not count as causes for one another.
    const std::vector<const IPiece*> pauseCauses = FindPauseCauses(board);
    std::vector<PiecePosition> feedCells;
    int delay = 1;
    for (const PiecePosition cell : board.cells()) {
        // The cells run up one column at a time, so y = 0 opens a new column and the delay starts
        // over.
        if (cell.y == 0) delay = 1;
        PiecePtr& slot = board.Get(cell)[PieceLayer::Piece];
        if (!slot->isEmpty()) {
            // The delay continues from the piece below: one with delay 2 gives 3 to a piece
            // spawned right above it, and a blank cell between them makes that 4.
            delay = slot->fallInfo.delay() + 1;
        } else if (board.Get(cell).blank()) {
            ++delay;
        } else if (const std::optional<int> row = gravity.FindFeedRow(cell)) {
            const PiecePosition feedCell{cell.x, *row};
            const PiecePosition start = feedCell + BoardStep::Up;
            slot = puzzleData.Admit(PieceFactory::Create(spawner.ChooseFor(feedCell)), start);
            PrepareEntry(*slot, start, cell, delay++);
            SetRainbowPauseSingle(*slot, nullptr, pauseCauses);
            if (feedCells.empty() || feedCells.back() != feedCell) feedCells.push_back(feedCell);
        }
    }
    return feedCells;
}

void PuzzlePieceFallController::IndexFallPaths(const PieceData& board) {
    m_FallPathIndex.clear();
    for (const PiecePosition cell : board.cells()) {
        const std::vector<PiecePosition>& path = board.PieceAt(cell).fallInfo.path;
        // A path of one cell has no second cell to enter, so the piece takes no part in the queue.
        if (path.size() < 2) continue;
        for (const PieceLayer layer : MovingLayers)
            if (board.Get(cell).Holds(layer)) m_FallPathIndex.push_back({path[1], board.Get(cell)[layer]});
    }
}

void PuzzlePieceFallController::ResetFallPause(PiecePosition before, PiecePosition cell) {
    IPiece* next = nullptr;
    for (const auto& [firstStep, piece] : m_FallPathIndex) {
        // The index shares ownership of its pieces, so one that was erased since the fall is still
        // listed and has to be skipped.
        if (firstStep != cell || piece->erased()) continue;
        if (!piece->pauseFall) {
            if (piece->nowViewPosition == cell || piece->nowViewPosition == before) return;
        } else if (piece->rainbowPausePosition.CheckEmpty()) {
            if (!next || ReleaseRank(*piece) > ReleaseRank(*next)) next = piece.get();
        }
    }
    if (next) next->pauseFall = false;
}

void PuzzlePieceFallController::SetRainbowPause(PuzzleData& puzzleData) {
    PieceData& board = puzzleData.pieceList;
    if (!CheckFalling(puzzleData)) return;
    std::vector<const IPiece*> causes = FindPauseCauses(board);
    // Row by row from the bottom, so that the pieces above can queue behind those below.
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            IPiece& piece = board.PieceAt({x, y});
            if (!piece.isMoving()) continue;
            // A piece that was paused before is already among the causes and must not be added
            // twice.
            const bool wasPaused = !piece.rainbowPausePosition.CheckEmpty();
            SetRainbowPauseSingle(piece, board.Get({x, y})[PieceLayer::Hold].get(), causes);
            if (!wasPaused && !piece.rainbowPausePosition.CheckEmpty()) causes.push_back(&piece);
        }
    }
}

void PuzzlePieceFallController::ResetRainbowPause(PuzzleData& puzzleData) {
    // Only the stop in front of a sweep is cleared; pauseFall is untouched, so pieces in the entry
    // queue keep waiting.
    for (const PiecePosition cell : puzzleData.pieceList.cells())
        for (const PieceLayer layer : MovingLayers)
            puzzleData.pieceList.Get(cell)[layer]->rainbowPausePosition = PiecePosition::empty();
}

bool PuzzlePieceFallController::CheckFalling(const PuzzleData& puzzleData) {
    return puzzleData.pieceList.AnyPiece([](const IPiece& piece) { return piece.isMoving(); });
}

bool PuzzlePieceFallController::CheckDiagonalFalling(const PuzzleData& puzzleData) {
    return puzzleData.pieceList.AnyPiece(
        [](const IPiece& piece) { return piece.isMoving() && piece.fallInfo.GetFallPathXCount() > 0; });
}

} // namespace Orlep::Puzzle
