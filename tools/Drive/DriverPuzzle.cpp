/*
 * Plays a stage by touch: Play looks at the game every few frames and answers what it finds with a
 * tap or a drag until the stage is cleared or failed. NextMove only works out where the next move
 * would be touched and leaves the touching to its caller. Both turn cells into screen points
 * through PointOfCell.
 */
#include "engine/Core/Json.h"
#include "engine/Scene/World.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Screens/Puzzle/Board/PuzzleGameView.h"
#include "game/Screens/Puzzle/Page/PuzzleMenu.h"
#include "game/Screens/Puzzle/PuzzleTutorialChecker.h"
#include "tools/Bot/FairBot.h"
#include "tools/Drive/Driver.h"

namespace Orlep {

using namespace Puzzle;

namespace {

// A swap is a drag from the cell to its neighbour: cell (3, 4) with step (1, 0) ends on (4, 4).
void MakeMove(Driver& driver, const Puzzle::Move& move) {
    const Vec2 start = driver.PointOfCell(move.cell);
    if (move.isTap())
        driver.Tap(start);
    else
        driver.Drag(start, driver.PointOfCell(move.cell + move.step));
}

// Any effort but Best takes the hint of lowest priority, the first one among equals: of 5, 2, 2 it
// is the second. Without hints there is no move, and the end iterator must not be dereferenced.
std::optional<Puzzle::Move> ChooseMove(const PuzzleData& puzzle, Driver::Effort effort) {
    if (effort == Driver::Effort::Best) return Bot::ChooseMove(puzzle);
    const auto& hints = puzzle.hintDataList();
    const auto weakest = std::ranges::min_element(hints, {}, &HintData::priority);
    if (weakest == hints.end()) return std::nullopt;
    return Puzzle::Move{puzzle.pieceList.GetPosition(*weakest->movePiece), weakest->moveVector};
}

// Does at most one thing per call and relies on Play calling again. A step with an item takes two
// calls: the first opens the item's panel, the next, finding it shown, makes the move.
void FollowLesson(Driver& driver, const PuzzleTutorialStep& step) {
    if (driver.CanTouch("ShuffleButton"))
        driver.Tap("ShuffleButton");
    else if (step.useSupportItem != PieceType::Empty && !driver.IsShown("ItemPanel"))
        driver.Tap("Use" + NameOf(step.useSupportItem) + "Button");
    else if (!step.basePositionList.empty())
        MakeMove(driver, {step.basePositionList.front(), step.moveVector});
}

// Closing comes last, so a dialog that still offers a next page is paged through first.
void CloseLessonDialog(Driver& driver) {
    for (const char* button : {"NextButton", "RightButton", "CloseButton"}) {
        if (driver.CanTouch(button)) return driver.Tap(button);
    }
}

} // namespace

// The camera's y runs opposite to that of touches, so it is flipped: on a screen 1000 high, 300
// becomes 700.
Vec2 Driver::PointOfCell(PiecePosition cell) {
    const Vec2 position = NodeNamed("PuzzleGameView").Get<PuzzleGameView>()->GetCellWorldPosition(cell);
    const Vec2 point = world().camera().WorldToScreen(position);
    return {point.x, ScreenSize.y - point.y};
}

// One point means a tap, two a drag, and none that a dialog is open or no move was found.
std::vector<Vec2> Driver::NextMove() {
    WaitUntil(
        [this] {
            const IModalStateChanger& modals = Get<IModalStateChanger>();
            if (modals.activeIndex() == ModalIndex::PuzzleClear || modals.activeIndex() == ModalIndex::PuzzleFailed)
                return true;
            // The button shows once the stage's page stands, with its services.
            return CanTouch("PuzzleSettingButton") && Get<PuzzleMenu>().EnableControl() &&
                   !Get<PuzzleController>().CheckFalling();
        },
        "the stage to take a move");
    if (Get<IModalStateChanger>().hasActive()) return {};
    const auto move = Bot::ChooseMove(Get<PuzzleController>().GetPuzzleData());
    if (!move) return {};
    std::vector<Vec2> points{PointOfCell(move->cell)};
    if (!move->isTap()) points.push_back(PointOfCell(move->cell + move->step));
    return points;
}

bool Driver::Play(Effort effort) {
    // At most 6000 looks of 12 frames, so 72,000 frames, before the stage is given up.
    constexpr int FramesBetweenLooks = 12;
    constexpr int MostLooks = 6000;

    WaitUntil([this] { return Get<IMenuStateChanger>().activeIndex() == MenuIndex::Puzzle; }, "a stage");
    for (int look = 0; look < MostLooks; ++look) {
        Frames(FramesBetweenLooks);
        const IModalStateChanger& modals = Get<IModalStateChanger>();
        // The two endings are dialogs too, so they are tested before the branch that closes
        // dialogs.
        if (modals.activeIndex() == ModalIndex::PuzzleClear) return true;
        if (modals.activeIndex() == ModalIndex::PuzzleFailed) return false;

        const PuzzleController& puzzle = Get<PuzzleController>();
        const PuzzleTutorialStep* lesson = Get<PuzzleTutorialChecker>().Get();
        if (modals.hasActive()) {
            CloseLessonDialog(*this);
        } else if (lesson && !lesson->control && CanTouch("Shade")) {
            Tap("Shade");
        } else if (!Get<PuzzleMenu>().EnableControl() || puzzle.CheckFalling()) {
            // The board is still busy, so this look passes without a touch.
            continue;
        } else if (lesson && lesson->control) {
            FollowLesson(*this, *lesson);
        } else if (const auto move = ChooseMove(puzzle.GetPuzzleData(), effort)) {
            MakeMove(*this, *move);
        }
    }
    throw DriveError("The stage does not come to an end: " + state().ToJson().Dump());
}

} // namespace Orlep
