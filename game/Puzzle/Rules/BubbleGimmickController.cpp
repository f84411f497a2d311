/*
 * Lets at most one bubble spread for each move. Erode collects the bubbles that have a free
 * standard piece beside them and picks one, and Process puts a new bubble in place of a random
 * such neighbour. Both steps use CheckEnableErode, so a cell that passes CanProcess has a target
 * for Process.
 */
#include "game/Puzzle/Rules/BubbleGimmickController.h"

#include "game/Puzzle/Pieces/BubblePiece.h"

#include <algorithm>
#include <utility>

namespace Orlep::Puzzle {

bool BubbleGimmickController::Erode(PuzzleData& puzzleData) {
    // The turn is stored before the other checks, so a move in which a bubble burst, or none could
    // spread, counts as decided. A repeated call in the same move ends here and leaves
    // bubbleErased as it is.
    if (std::exchange(m_ErodeTurn, puzzleData.turnCount) == puzzleData.turnCount) return false;
    if (std::exchange(puzzleData.bubbleErased, false)) return false;

    std::vector<PiecePosition> bubbles;
    for (const PiecePosition cell : puzzleData.pieceList.cells())
        if (CanProcess(puzzleData.pieceList, cell)) bubbles.push_back(cell);
    if (bubbles.empty()) return false;
    Process(puzzleData, puzzleData.random().Pick(bubbles));
    return true;
}

bool BubbleGimmickController::CanProcess(const PieceData& board, PiecePosition cell) {
    return board.PieceAt(cell).pieceType() == PieceType::Bubble &&
           std::ranges::any_of(BoardStep::Around,
                               [&](PiecePosition step) { return CheckEnableErode(board, cell + step); });
}

void BubbleGimmickController::Process(PuzzleData& puzzleData, PiecePosition cell) {
    const PieceData& board = puzzleData.pieceList;
    auto steps = BoardStep::Around;
    puzzleData.random().Shuffle(steps);
    const auto* step =
        std::ranges::find_if(steps, [&](PiecePosition candidate) { return CheckEnableErode(board, cell + candidate); });
    if (step == steps.end()) return;

    const PiecePosition target = cell + *step;
    // Read what is needed from this piece before SetPiece, which gives its slot to the bubble.
    const IPiece& swallowed = board.PieceAt(target);
    const PiecePtr bubble = puzzleData.Admit(std::make_shared<BubblePiece>(swallowed.pieceType()), target);
    bubble->fallInfo.Reset(target);
    bubble->InitializeBeforeId(swallowed.id());
    puzzleData.SetPiece(target, PieceLayer::Piece, bubble);
    puzzleData.bubbleErodeData = {board.Get(cell)[PieceLayer::Piece], bubble};
}

bool BubbleGimmickController::CheckEnableErode(const PieceData& board, PiecePosition cell) {
    return board.CheckInnerArea(cell) && board.Get(cell).HoldsFreeStandardPiece();
}

} // namespace Orlep::Puzzle
