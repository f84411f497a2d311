/*
 * Tells a scene's container which classes stand behind the player interfaces, with a separate set
 * for the game, the title and the developer scenes. A scene calls the function that fits it before
 * it asks for these services.
 */
#include "game/Player/RegisterPlayer.h"

#include "engine/Core/Container.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Player/ChallengeManager.h"
#include "game/Player/CollectionManager.h"
#include "game/Player/DailyManager.h"
#include "game/Player/ItemStockController.h"
#include "game/Player/MockItemStockController.h"
#include "game/Player/MockTutorialManager.h"
#include "game/Player/PlayerDataController.h"
#include "game/Player/SeasonManager.h"
#include "game/Player/StaminaController.h"
#include "game/Player/TaskController.h"
#include "game/Player/TutorialManager.h"

namespace Orlep {

void RegisterPlayer(Engine::Container& scope) {
    // Naming the class beside its interface also lets the container see that it is tickable, which
    // the title's factory below hides.
    scope.Add<PlayerDataController, IPlayerDataController>();
    scope.Add<StaminaController, IStaminaController>();
    scope.Add<ItemStockController, IItemStockController>();
    scope.Add<DailyManager, IDailyManager>();
    scope.Add<SeasonManager, ISeasonManager>();
    scope.Add<ChallengeManager, IChallengeManager>();
    scope.Add<CollectionManager, ICollectionManager>();
    scope.Add<TaskController, ITaskController>();
    scope.Add<TutorialManager, ITutorialManager>();
    scope.Add<PuzzlePlayData>();
}

void RegisterTitlePlayer(Engine::Container& scope) {
    // Known by its interface alone, it is not ticked.
    scope.AddFactory<IPlayerDataController>([](Engine::Container& services) -> std::unique_ptr<IPlayerDataController> {
        // Both services must be obtainable from the container when the factory runs.
        return std::make_unique<PlayerDataController>(services.Get<ILogDataManager>(),
                                                      services.Get<Corvane::ILogger>());
    });
}

// Adds no wallet, hearts or tasks, so code shared with these scenes must not count on this
// function for them.
void RegisterMockPlayer(Engine::Container& scope) {
    scope.Add<MockItemStockController, IItemStockController>();
    scope.Add<MockTutorialManager, ITutorialManager>();
    scope.Add<PuzzlePlayData>();
}

} // namespace Orlep
