#pragma once

#include "framework/Common/IModalStateChanger.h"
#include "game/Data/SupportItemId.h"
#include "game/Puzzle/Board/PuzzleData.h"
#include "tests/support/StoreTest.h"
#include "tests/support/TextBoard.h"

#include <cstddef>
#include <vector>

namespace Orlep::Puzzle {

using Corvane::IModalStateChanger;

/// A test that plays a stage of its own on the real puzzle page:
///
///     OpenStage(StageFromText({"1 2 1",
///                              "3 1 4"}, {{PieceType::Piece01, 3}}));
///     DragCell({1, 0}, BoardStep::Up);
///     WaitFor(ModalIndex::PuzzleClear);
class BoardTest : public StoreTest {
protected:
    /// It has no tutorial.
    static constexpr int FixtureStageNum = 999;

    /// Goes to the puzzle page as the start dialog would, and waits until the player may move.
    void OpenStage(const StageData& stage, std::vector<SupportItemId> startItems = {}, int stageNum = FixtureStageNum);
    /// In the store, makes it the next stage to play.
    void SetStage(const StageData& stage, std::vector<SupportItemId> startItems = {}, int stageNum = FixtureStageNum);
    /// Only asks for the page, with whatever the play data, the repository and the suspend file hold.
    void GoToPuzzle();
    /// Goes to the store. A game that has not started begins there, with nothing else in the way.
    void LeavePuzzle();
    /// With or without a dialog.
    void WaitForPage(MenuIndex menu);

    PuzzleData& puzzle();
    IPiece& PieceAt(PiecePosition cell) { return puzzle().pieceList.PieceAt(cell); }
    /// For the driver's input.
    void DragCell(PiecePosition cell, PiecePosition step) { Drag(PointOfCell(cell), PointOfCell(cell + step)); }
    void TapCell(PiecePosition cell) { Tap(PointOfCell(cell)); }
    /// Drags or taps as the hint says.
    void PlayHint(const HintData& hint);

    bool CanMove();
    /// Until the player may move again, or the stage is won or lost.
    void WaitForTurnEnd();

    /// The clear's fireworks that are in the air.
    std::size_t FireworksInTheAir();
    /// Where each joint of grandma over the board stands.
    std::vector<Engine::Affine> GrandmasPose();
};

} // namespace Orlep::Puzzle
