#pragma once

#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentManager.h"

namespace Orlep::Puzzle {

/// Shows one possible move, once: the piece to drag leans its way, and those that would match pulse.
class Hint {
public:
    explicit Hint(PieceComponentManager& views) : m_Views(views) {}

    void View(const HintData& hint) {
        const CancellationToken token = m_Shown.Restart();
        if (PieceComponentBase* view = m_Views.Get(hint.movePiece->id())) {
            if (hint.moveVector.IsZero())
                view->PlayHintAnimation(token);
            else
                view->HintMove(hint.moveVector, token);
        }
        for (const PiecePtr& piece : hint.matchPieceList)
            if (PieceComponentBase* view = m_Views.Get(piece->id())) view->PlayHintAnimation(token);
    }

    void EndView() { m_Shown.Cancel(); }

private:
    PieceComponentManager& m_Views;
    CancellationSource m_Shown;
};

} // namespace Orlep::Puzzle
