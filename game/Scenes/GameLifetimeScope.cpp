/*
 * Fills the container of the scene named "Game" with its scene object and the features that scene
 * offers, largely through one registration call per feature. StartScene runs it after the
 * framework's and the base scope, and only then starts the container and constructs the scene.
 * Because the order of the calls is also the tick order, moving a line can change what runs before
 * what.
 */
#include "framework/Common/CommonLifetimeScope.h"
#include "game/Economy/Registration.h"
#include "game/Player/RegisterPlayer.h"
#include "game/Puzzle/Stage/PuzzleSaveDataManager.h"
#include "game/Save/RegisterSave.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/LifetimeScopes.h"
#include "game/Screens/Account/RegisterAccount.h"
#include "game/Screens/CandyStore/RegisterCandyStore.h"
#include "game/Screens/Collection/Gacha/RegisterGacha.h"
#include "game/Screens/Collection/RegisterCollection.h"
#include "game/Screens/Developer/RegisterDebugMenus.h"
#include "game/Screens/Puzzle/Dialogs/RegisterPuzzleDialogs.h"
#include "game/Screens/Puzzle/RegisterPuzzle.h"
#include "game/Screens/Settings/RegisterSettings.h"
#include "game/Screens/Shop/RegisterShop.h"
#include "game/Screens/Shop/Rewards/RegisterRewards.h"
#include "game/Screens/Story/RegisterStory.h"
#include "game/Screens/Tutorial/RegisterTutorial.h"

namespace Orlep {

// Services are ticked in the order of their registration: after the pages and the dialogs come the player, the rewards
// and last the store.
void GameLifetimeScope::Configure(Container& scope) {
    // Added under its base type, since StartScene asks the container for SceneBase and does not
    // know the concrete scene.
    scope.Add<GameScene, SceneBase>();
    RegisterGameSettings(scope);
    RegisterDebugMenus(scope);
    CommonLifetimeScope::AddPuzzleTransition(scope);
    RegisterPlayer(scope);
    RegisterPurchases(scope);
    RegisterShop(scope);
    RegisterAccount(scope);
    RegisterRewards(scope);
    scope.Add<Puzzle::PuzzleSaveDataManager, Puzzle::IPuzzleSaveDataManager>();
    RegisterPuzzleDialogs(scope);
    RegisterSave(scope);
    RegisterSaveCheckpoints(scope);
    RegisterStory(scope);
    RegisterCollection(scope);
    RegisterGacha(scope);
    RegisterPuzzle(scope);
    RegisterTutorial(scope);
    RegisterCandyStore(scope);
}

} // namespace Orlep
