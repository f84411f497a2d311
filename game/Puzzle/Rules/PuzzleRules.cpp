/*
 * Puts the rule services and the controller in front of them into one container scope. A service
 * whose constructor takes others by reference, as PuzzleResolver takes PieceMatcher and
 * PuzzleItemDamageResolver, needs those registered as well.
 */
#include "game/Puzzle/Rules/PuzzleRules.h"

#include "engine/Core/Container.h"
#include "game/Puzzle/Rules/BubbleGimmickController.h"
#include "game/Puzzle/Rules/ItemPieceCombiner.h"
#include "game/Puzzle/Rules/PieceMatcher.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Puzzle/Rules/PuzzlePieceFallController.h"
#include "game/Puzzle/Rules/PuzzleResolver.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"

namespace Orlep::Puzzle {

void AddPuzzleRules(Engine::Container& scope) {
    scope.Add<PuzzleUtil>();
    scope.Add<ItemPieceCombiner>();
    scope.Add<PieceMatcher>();
    scope.Add<PuzzlePieceFallController>();
    scope.Add<PuzzleItemDamageResolver>();
    scope.Add<PuzzleResolver>();
    scope.Add<BubbleGimmickController>();
    scope.Add<PuzzleStageCreater>();
    scope.Add<PuzzleController>();
}

} // namespace Orlep::Puzzle
