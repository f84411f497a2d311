/*
 * Stores the views in one flat list of cells, column after column. Init must come first, since it
 * sets the row count that every index is built from.
 */
#include "game/Screens/Puzzle/Pieces/PieceViewPositionManager.h"

#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"

namespace Orlep::Puzzle {

void PieceViewPositionManager::Init(const PuzzleData& puzzleData) {
    m_Rows = puzzleData.pieceList.height() + 1;
    // A board of 9 by 9 has 10 rows here and IndexOf({10, 0}) = 100 cells.
    m_Board.assign(IndexOf({puzzleData.pieceList.width() + 1, 0}), {});
}

void PieceViewPositionManager::Reset() {
    for (Views& views : m_Board) views.clear();
}

void PieceViewPositionManager::Set(const PieceComponentBase& view, PiecePosition cell) {
    if (!view.erased()) m_Board.at(IndexOf(cell)).push_back(&view);
}

void PieceViewPositionManager::Remove(const PieceComponentBase& view) {
    // The record can be ahead of the view: SwapAbove records the goal while piecePosition still
    // names the old cell. Then the whole board is searched.
    if (std::erase(m_Board.at(IndexOf(view.piecePosition())), &view) == 0) RemovePieceFromBoard(view);
}

void PieceViewPositionManager::Move(const PieceComponentBase& view, PiecePosition to) {
    Remove(view);
    Set(view, to);
}

void PieceViewPositionManager::RemovePieceFromBoard(const PieceComponentBase& view) {
    for (Views& views : m_Board)
        if (std::erase(views, &view) > 0) return;
}

} // namespace Orlep::Puzzle
