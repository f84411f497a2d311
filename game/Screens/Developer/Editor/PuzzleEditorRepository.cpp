/*
 * Holds the stage under edit and announces its changes. The constructor fills the Piece layer of a
 * new stage without an event, since nobody can listen yet. Later updates publish the snapshot
 * event before the redraw, and an undo leaves the snapshot out.
 */
#include "game/Screens/Developer/Editor/PuzzleEditorRepository.h"

#include "game/Puzzle/Pieces/PlainPieces.h"

namespace Orlep::Editor {

using namespace Puzzle;

namespace {

StageData NewStage() {
    constexpr int Turns = 15;
    constexpr StageTarget FirstTarget{PieceType::Piece01, 15};
    // Fills the three target slots that a new stage leaves unused.
    constexpr StageTarget Free{PieceType::Empty, 0};
    return {Turns,
            {FirstTarget, Free, Free, Free},
            {StandardPieceTypes.begin(), StandardPieceTypes.end()},
            PieceData(PuzzleEntity::maxWidth, PuzzleEntity::maxHeight),
            DifficultyLevel::Normal};
}

} // namespace

PuzzleEditorRepository::PuzzleEditorRepository() : m_StageData(std::make_shared<StageData>(NewStage())) {
    InitializePieceData();
}

void PuzzleEditorRepository::InitializePieceData() {
    PieceData& board = m_StageData->pieceData();
    for (const PiecePosition cell : board.cells()) board.Get(cell)[PieceLayer::Piece] = std::make_shared<RandomPiece>();
}

void PuzzleEditorRepository::UpdateStageData(StageData stageData, bool undo) {
    // A new object is made instead of overwriting the old one, so a stage handed out earlier by
    // Share is not changed by an undo.
    m_StageData = std::make_shared<StageData>(std::move(stageData));
    if (!undo) UndoUpdate();
    m_OnUpdateStageData.Publish();
    UpdatePieceData();
}

void PuzzleEditorRepository::UpdatePieceData(const PieceData& /*edited*/) {
    UndoUpdate();
    UpdatePieceData();
}

} // namespace Orlep::Editor
