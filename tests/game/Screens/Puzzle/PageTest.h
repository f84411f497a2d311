#pragma once

#include "tests/support/BoardTest.h"

namespace Orlep::Puzzle {

/// What the tests of the puzzle page share.
class PageTest : public BoardTest {
protected:
    static constexpr const char* SuspendFile = "PuzzleSaveData.dat";

    /// Dragging (2, 1) down matches three of the first colour.
    static StageData OneMatch(int moves = 15, int target = 999) {
        StageData stage = StageFromText({"4 5 4 5 Bomb", "2 3 1 2 3", "1 1 2 3 4"}, {{PieceType::Piece01, target}});
        stage.UpdateTurn(moves);
        return stage;
    }

    /// A whole turn: a drag, or without a step a tap.
    void Play(PiecePosition cell, PiecePosition step = {}) {
        if (step.IsZero())
            TapCell(cell);
        else
            DragCell(cell, step);
        WaitForTurnEnd();
    }

    TextRows Board() { return BoardToText(puzzle().pieceList); }
};

} // namespace Orlep::Puzzle
