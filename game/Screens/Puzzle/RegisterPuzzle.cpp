/*
 * Fills a container scope with what the puzzle page needs: rules and stage data first, then the
 * tutorial script and its checker, then the board's helpers, the presenter and the menu. A second
 * type argument names the interface under which a class is offered.
 */
#include "game/Screens/Puzzle/RegisterPuzzle.h"

#include "engine/Core/Container.h"
#include "game/Puzzle/Rules/PuzzleRules.h"
#include "game/Puzzle/Stage/PuzzleRepository.h"
#include "game/Screens/Common/IPuzzleTutorialRepository.h"
#include "game/Screens/Puzzle/Page/Hint.h"
#include "game/Screens/Puzzle/Page/PuzzleMenu.h"
#include "game/Screens/Puzzle/Page/PuzzlePresenter.h"
#include "game/Screens/Puzzle/Pieces/PieceViewPositionManager.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"
#include "game/Screens/Puzzle/PuzzleTutorialChecker.h"

namespace Orlep {

void RegisterPuzzle(Container& scope) {
    using namespace Puzzle;

    AddPuzzleRules(scope);
    scope.Add<PuzzleRepository, IPuzzleRepository>();

    // The checker's constructor takes the repository, this asset and a logger, so it depends on
    // both registrations here.
    scope.Add<PuzzleTutorialStepAsset>();
    scope.Add<PuzzleTutorialRepository, IPuzzleTutorialRepository>();
    scope.Add<PuzzleTutorialChecker>();

    scope.Add<PuzzleAudioController>();
    scope.Add<PieceComponentManager>();
    scope.Add<PieceViewPositionManager>();
    scope.Add<Hint>();
    scope.Add<PuzzleEvents, BoardEvents>();
    scope.Add<PuzzlePresenter, IPuzzlePresenter>();
    scope.Add<PuzzleMenu, IMenu>();
}

} // namespace Orlep
