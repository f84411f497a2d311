#include "tests/support/BoardTest.h"

#include "engine/Scene/World.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Puzzle/Stage/IPuzzleRepository.h"
#include "game/Screens/Puzzle/Board/PuzzleGameView.h"
#include "game/Screens/Puzzle/Page/PuzzleMenu.h"

namespace Orlep::Puzzle {

void BoardTest::OpenStage(const StageData& stage, std::vector<SupportItemId> startItems, int stageNum) {
    LeavePuzzle();
    const bool isBonus = stage.difficultyLevel() == DifficultyLevel::Bonus;
    Get<PuzzlePlayData>().SetPlayData(stageNum, stageNum, std::move(startItems), isBonus, false);
    Get<IPuzzleRepository>().Set(std::make_shared<StageData>(stage));
    GoToPuzzle();
    WaitUntil([this] { return Get<IMenuStateChanger>().activeIndex() == MenuIndex::Puzzle; }, "the puzzle page");
    WaitForTurnEnd();
}

void BoardTest::GoToPuzzle() {
    Get<IModalStateChanger>().CloseAll();
    Get<IMenuStateChanger>().ChangeIndex(MenuIndex::Puzzle);
}

void BoardTest::LeavePuzzle() {
    const auto activeMenu = [this] { return Get<IMenuStateChanger>().activeIndex(); };
    WaitUntil([&] { return activeMenu() != MenuDefine::emptyIndex; }, "a page");
    if (activeMenu() != MenuIndex::Puzzle) return;
    Get<IModalStateChanger>().CloseAll();
    Get<IMenuStateChanger>().ChangeIndex(MenuIndex::CandyStore);
    WaitUntil([&] { return activeMenu() == MenuIndex::CandyStore; }, "the store");
}

PuzzleData& BoardTest::puzzle() {
    return Get<PuzzleController>().GetPuzzleData();
}

Vec2 BoardTest::PointOfCell(PiecePosition cell) {
    const Vec2 position = NodeNamed("PuzzleGameView").Get<PuzzleGameView>()->GetCellWorldPosition(cell);
    const Vec2 point = world().camera().WorldToScreen(position);
    return {point.x, ScreenSize.y - point.y};
}

void BoardTest::PlayHint(const HintData& hint) {
    const PiecePosition cell = puzzle().pieceList.GetPosition(*hint.movePiece);
    const PiecePosition step = hint.moveVector;
    if (step.IsZero())
        TapCell(cell);
    else
        DragCell(cell, step);
}

bool BoardTest::CanMove() {
    return Get<PuzzleMenu>().EnableControl();
}

void BoardTest::WaitForTurnEnd() {
    WaitUntil([this] { return CanMove() || puzzle().clear() || IsShown("PuzzleFailedDirection"); }, "the turn's end");
}

} // namespace Orlep::Puzzle
