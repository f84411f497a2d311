/*
 * Decides whether a swap or a support item fits the present step of the tutorial. The request's
 * tutorial type picks the script, and m_Step, which AddStep moves on, picks the step in it. Both
 * checks go through ControlStep, and where that gives null the player is free.
 */
#include "game/Screens/Puzzle/PuzzleTutorialChecker.h"

#include "framework/Common/ILogger.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Screens/Common/IPuzzleTutorialRepository.h"

#include <algorithm>

namespace Orlep::Puzzle {
namespace {

bool IsInRange(const PuzzleTutorialStep& step, PiecePosition cell) {
    if (step.basePositionList.empty()) return false;
    // The first and last cells are the lower and upper corners of a rectangle, and those between
    // are not read. (2, 3) and (4, 3) allow x from 2 to 4 in row 3.
    const PiecePosition min = step.basePositionList.front();
    const PiecePosition max = step.basePositionList.back();
    return cell.x >= min.x && cell.x <= max.x && cell.y >= min.y && cell.y <= max.y;
}

bool CheckMove(const PuzzleTutorialStep& step, PiecePosition cell, PiecePosition moveVector) {
    // The same swap can be made from either of its two cells. If the step wants (3, 3) moved by
    // (1, 0), a move of (4, 3) by (-1, 0) passes too, since it lands on (3, 3) with the opposite
    // vector.
    return (IsInRange(step, cell) && moveVector == step.moveVector) ||
           (IsInRange(step, cell + moveVector) && moveVector == -step.moveVector);
}

} // namespace

void PuzzleTutorialChecker::AddStep() {
    m_Logger.Log(Describe("チュートリアルステップ加算 : {0}", ++m_Step));
}

const PuzzleTutorialStep* PuzzleTutorialChecker::Get() const {
    m_Logger.Log(Describe("チュートリアルタイプ : {0}", m_Repository.request().tutorialType));
    return CurrentStep();
}

std::vector<PieceType> PuzzleTutorialChecker::GetReserveGeneratePieceList() const {
    const PuzzleTutorialStepList* script = ActiveScript();
    return script ? script->reserveGeneratePieceList : std::vector<PieceType>();
}

bool PuzzleTutorialChecker::Check(PiecePosition basePosition, PiecePosition swapVector) const {
    const PuzzleTutorialStep* step = ControlStep();
    if (!step) return true;
    // A step that waits for a support item refuses every swap.
    if (IsSupportItem(step->useSupportItem)) return false;
    m_Logger.Log("チュートリアル操作実行");
    return CheckMove(*step, basePosition, swapVector);
}

bool PuzzleTutorialChecker::Check(PieceType useSupportItem) const {
    const PuzzleTutorialStep* step = ControlStep();
    // Only the very item that the step names will do.
    return !step || step->useSupportItem == useSupportItem;
}

const PuzzleTutorialStepList* PuzzleTutorialChecker::ActiveScript() const {
    const TutorialType type = m_Repository.request().tutorialType;
    const auto found = std::ranges::find(m_StepList, type, &PuzzleTutorialStepList::tutorialType);
    // Empty means no tutorial, even if the list had a script of that type.
    return type == TutorialType::Empty || found == m_StepList.end() ? nullptr : &*found;
}

const PuzzleTutorialStep* PuzzleTutorialChecker::CurrentStep() const {
    const PuzzleTutorialStepList* script = ActiveScript();
    // Past the last step there is none, so a script that has run out restricts nothing more.
    return script && m_Step < script->step.size() ? &script->step[m_Step] : nullptr;
}

const PuzzleTutorialStep* PuzzleTutorialChecker::ControlStep() const {
    const PuzzleTutorialStep* step = CurrentStep();
    return step && step->control ? step : nullptr;
}

} // namespace Orlep::Puzzle
