/*
 * Fills a container with the dialogs around a stage: each dialog is added as an IModal, and its
 * presenter follows under an interface of its own. StageFinder and StageEntrance, which the
 * dialogs work with, come first. RegisterPuzzleDialogs calls RegisterGameOption for the pause
 * part, so a scene calls one or the other on a container, not both.
 */
#include "game/Screens/Puzzle/Dialogs/RegisterPuzzleDialogs.h"

#include "game/Screens/Puzzle/Dialogs/Bonus/BonusStart.h"
#include "game/Screens/Puzzle/Dialogs/Bonus/BonusStartPresenter.h"
#include "game/Screens/Puzzle/Dialogs/ChallengeSkip/ChallengeSkip.h"
#include "game/Screens/Puzzle/Dialogs/ChallengeSkip/ChallengeSkipPresenter.h"
#include "game/Screens/Puzzle/Dialogs/Clear/PuzzleClear.h"
#include "game/Screens/Puzzle/Dialogs/Clear/PuzzleClearPresenter.h"
#include "game/Screens/Puzzle/Dialogs/Failed/PuzzleFailed.h"
#include "game/Screens/Puzzle/Dialogs/Failed/PuzzleFailedPresenter.h"
#include "game/Screens/Puzzle/Dialogs/Option/GameOption.h"
#include "game/Screens/Puzzle/Dialogs/Option/GameOptionPresenter.h"
#include "game/Screens/Puzzle/Dialogs/Start/PuzzleStart.h"
#include "game/Screens/Puzzle/Dialogs/Start/PuzzleStartPresenter.h"
#include "game/Screens/Puzzle/Dialogs/StreakDetail/StreakDetail.h"
#include "game/Screens/Puzzle/Dialogs/StreakDetail/StreakDetailPresenter.h"
#include "game/Screens/Puzzle/Dialogs/Suspend/PuzzleSuspend.h"
#include "game/Screens/Puzzle/Dialogs/Suspend/PuzzleSuspendPresenter.h"

namespace Orlep {

void RegisterPuzzleDialogs(Container& scope) {
    scope.Add<StageFinder>();
    // StageEntrance keeps the fee due and the items owed in its own members, so the dialogs that
    // charge through it and the code that pays through IStageFee have to reach the same object.
    scope.Add<StageEntrance, IStageFee>();

    scope.Add<PuzzleStart, IModal>();
    scope.Add<PuzzleStartPresenter, IPuzzleStartPresenter>();
    scope.Add<StreakDetail, IModal>();
    scope.Add<StreakDetailPresenter, IStreakDetailPresenter>();
    scope.Add<BonusStart, IModal>();
    scope.Add<BonusStartPresenter, IBonusStartPresenter>();
    scope.Add<ChallengeSkip, IModal>();
    scope.Add<ChallengeSkipPresenter, IChallengeSkipPresenter>();

    // This call also brings StageExit, which is why that has no line of its own here.
    RegisterGameOption(scope);
    scope.Add<PuzzleSuspend, IModal>();
    scope.Add<PuzzleSuspendPresenter, IPuzzleSuspendPresenter>();
    scope.Add<PuzzleFailed, IModal, IPuzzleFailed>();
    scope.Add<PuzzleFailedPresenter, IPuzzleFailedPresenter>();
    scope.Add<PuzzleClear, IModal>();
    scope.Add<PuzzleClearPresenter, IPuzzleClearPresenter>();
}

void RegisterGameOption(Container& scope) {
    scope.Add<StageExit>();
    scope.Add<GameOption, IModal, IGameOption>();
    scope.Add<GameOptionPresenter, IGameOptionPresenter>();
}

} // namespace Orlep
