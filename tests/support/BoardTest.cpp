/*
 * Drives the real puzzle page from a test: a stage goes into the play data and the repository, the
 * menu is told to change page, and frames run until a condition holds. SetStage first brings the
 * game back to the store, so one test can play several stages in turn. Moves go in as taps and
 * drags on cells, and WaitForTurnEnd returns once another move may be made or the stage is over.
 */
#include "tests/support/BoardTest.h"

#include "engine/Scene/World.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Puzzle/Stage/IPuzzleRepository.h"
#include "game/Screens/Puzzle/Page/PuzzleMenu.h"

namespace Orlep::Puzzle {

void BoardTest::OpenStage(const StageData& stage, std::vector<SupportItemId> startItems, int stageNum) {
    SetStage(stage, std::move(startItems), stageNum);
    GoToPuzzle();
    WaitForPage(MenuIndex::Puzzle);
    WaitForTurnEnd();
}

void BoardTest::SetStage(const StageData& stage, std::vector<SupportItemId> startItems, int stageNum) {
    // Must come before the play data is replaced, since LeavePuzzle looks there for the reward of
    // the stage just played.
    LeavePuzzle();
    const bool isBonus = stage.difficultyLevel() == DifficultyLevel::Bonus;
    Get<PuzzlePlayData>().SetPlayData(stageNum, stageNum, std::move(startItems), isBonus, false);
    Get<IPuzzleRepository>().Set(std::make_shared<StageData>(stage));
}

void BoardTest::GoToPuzzle() {
    Get<IMenuStateChanger>().ChangeIndex(MenuIndex::Puzzle);
}

void BoardTest::LeavePuzzle() {
    if (startCount() == 0) EnterStore({});
    const auto activeMenu = [this] { return Get<IMenuStateChanger>().activeIndex(); };
    // While no page is active the index is emptyIndex, which would pass for "not on the puzzle
    // page" and skip the way back to the store.
    WaitUntil([&] { return activeMenu() != MenuDefine::emptyIndex; }, "a page");
    IModalStateChanger& modals = Get<IModalStateChanger>();
    if (activeMenu() == MenuIndex::Puzzle) {
        modals.CloseAll();
        Get<IMenuStateChanger>().ChangeIndex(MenuIndex::CandyStore);
        WaitForPage(MenuIndex::CandyStore);
    }
    // The store may greet the player with offers, which come once a reward has flown in.
    if (Get<PuzzlePlayData>().reward()) PassSeconds(5);
    // Closes at least once, then again for as long as a second of play leaves a dialog open or
    // reserved, so offers that queue behind one another all go.
    do {
        modals.CloseAll();
        PassSeconds(1);
    } while (modals.hasActive() || modals.isReserved());
}

void BoardTest::WaitForPage(MenuIndex menu) {
    WaitUntil([&] { return Get<IMenuStateChanger>().activeIndex() == menu; }, "the page");
}

PuzzleData& BoardTest::puzzle() {
    return Get<PuzzleController>().GetPuzzleData();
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
    // A winning or losing move ends the wait too, even if it never gives control back.
    WaitUntil([this] { return CanMove() || puzzle().clear() || IsShown("PuzzleFailedDirection"); }, "the turn's end");
}

std::size_t BoardTest::FireworksInTheAir() {
    const Engine::Node* fireworks = world().root().Find("PuzzleGameView/StageClearAnimation/Fireworks");
    return fireworks ? fireworks->children().size() : 0;
}

std::vector<Engine::Affine> BoardTest::GrandmasPose() {
    std::vector<Engine::Affine> joints;
    std::vector<const Engine::Node*> open{&NodeNamed("HudGrandma")};
    // Walks the tree with a stack, so the last child comes first: children A and B of the root
    // give root, B, B's descendants, then A. While the tree stays the same so does the order, and
    // two poses can be compared index by index.
    while (!open.empty()) {
        const Engine::Node* joint = open.back();
        open.pop_back();
        joints.push_back(joint->localToWorld());
        open.insert(open.end(), joint->children().begin(), joint->children().end());
    }
    return joints;
}

} // namespace Orlep::Puzzle
