/*
 * Tells at each access whether a held view still shows the piece it was taken for, by comparing
 * ids.
 */
#include "game/Screens/Puzzle/Pieces/PieceViewRef.h"

#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"

namespace Orlep::Puzzle {

PieceViewRef::PieceViewRef(PieceComponentBase* view) : m_View(view), m_Id(view ? view->pieceData()->id() : PieceId()) {}

PieceComponentBase* PieceViewRef::get() const {
    PieceComponentBase* view = m_View.get();
    return view && !view->erased() && view->pieceData()->id() == m_Id ? view : nullptr;
}

Vec2 FlightGoal::position() const {
    // Each call remembers the place, for when the piece has gone.
    if (const PieceComponentBase* piece = view()) m_Position = piece->node().worldPosition();
    return m_Position;
}

} // namespace Orlep::Puzzle
