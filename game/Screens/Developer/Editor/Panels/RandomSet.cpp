/*
 * Replaces the standard and placeholder pieces of the board with random picks from the stage's
 * list of falling pieces, when the presenter reports a click. The board is edited in place through
 * the repository, and UpdatePieceData is called once after the last cell.
 */
#include "game/Screens/Developer/Editor/Panels/RandomSet.h"

#include "game/Puzzle/Pieces/PlainPieces.h"

namespace Orlep::Editor {

using namespace Puzzle;

namespace {

// The blank test must come first, so that piece() is not asked of a blank cell.
bool TakesRandomPiece(const PieceHeightData& cell) {
    return !cell.blank() && (cell.piece().isStandard() || cell.piece().pieceClass().family == PieceFamily::Placeholder);
}

} // namespace

RandomSet::RandomSet(FrameLoop& loop, RandomSetPresenter& presenter, IPuzzleEditorRepository& repository,
                     Random& random)
    : Owner(loop), m_Repository(repository), m_Rand(random.Fork()) {
    Listen(presenter.onRandom(), [this] { Set(); });
}

void RandomSet::Set() {
    // Pick needs at least one piece to choose from, so an empty list leaves the board alone.
    if (m_Repository.Get().generatePieceList().empty()) return;

    PieceData& board = m_Repository.Get().pieceData();
    for (const PiecePosition cell : board.cells()) {
        if (TakesRandomPiece(board.Get(cell)))
            board.Get(cell)[PieceLayer::Piece] = std::make_shared<StandardPiece>(GetRandomStandardPieceType());
    }
    m_Repository.UpdatePieceData(board);
}

PieceType RandomSet::GetRandomStandardPieceType() {
    return m_Rand.Pick(m_Repository.Get().generatePieceList());
}

} // namespace Orlep::Editor
