#include "framework/UI/Transitions.h"
#include "game/Player/RegisterPlayer.h"
#include "game/Player/StaminaController.h"
#include "game/Puzzle/Stage/MockPuzzleSaveDataManager.h"
#include "game/Scenes/DeveloperScenes.h"
#include "game/Scenes/LifetimeScopes.h"
#include "game/Screens/CandyStore/Information/GameInformationController.h"
#include "game/Screens/Developer/Editor/RegisterEditor.h"
#include "game/Screens/Developer/TestPlay/MockPuzzleDialogs.h"
#include "game/Screens/Puzzle/Dialogs/Clear/PuzzleClearPresenter.h"
#include "game/Screens/Puzzle/Dialogs/Failed/PuzzleFailedPresenter.h"
#include "game/Screens/Puzzle/Dialogs/RegisterPuzzleDialogs.h"
#include "game/Screens/Puzzle/Dialogs/Suspend/PuzzleSuspendPresenter.h"
#include "game/Screens/Puzzle/RegisterPuzzle.h"
#include "game/Screens/Shop/ItemSale/ItemSale.h"
#include "game/Screens/Tutorial/Picture/TutorialModalBase.h"

namespace Orlep {

namespace {

/// The real puzzle page, with doubles for all that would touch the player's goods or files.
void RegisterTestPlay(Container& scope) {
    RegisterPuzzle(scope);
    RegisterMockPlayer(scope);
    scope.Add<Puzzle::MockPuzzleSaveDataManager, Puzzle::IPuzzleSaveDataManager>();
    scope.Add<GameInformationController, IGameInformationController>();
    scope.Add<MockPuzzleFailed, IModal, IPuzzleFailed>();
    scope.Add<PuzzleFailedPresenter, IPuzzleFailedPresenter>();
    scope.Add<MockPuzzleClear, IModal>();
    scope.Add<PuzzleClearPresenter, IPuzzleClearPresenter>();
    scope.Add<MockPuzzleTransition, IPuzzleTransition>();
    scope.Add<FreeStageFee, IStageFee>();
    scope.Add<ItemSaleRepository, IItemSaleRepository>();
    scope.Add<MockItemSale, IItemSale>();
}

} // namespace

void PuzzleEdiorLifetimeScope::Configure(Container& scope) {
    scope.Add<PuzzleEditorScene, SceneBase>();
    RegisterEditor(scope);
    RegisterTestPlay(scope);
    // The puzzle page opens it for a stage whose tutorial shows a picture.
    scope.Add<TutorialModalBase, IModal>();
    scope.Add<TutorialModalPresenterBase, ITutorialModalPresenterBase>();
}

void PuzzleTestLifetimeScope::Configure(Container& scope) {
    scope.Add<PuzzleTestScene, SceneBase>();
    RegisterTestPlay(scope);
    RegisterGameOption(scope);
    scope.Add<MockPuzzleSuspend, IModal>();
    scope.Add<PuzzleSuspendPresenter, IPuzzleSuspendPresenter>();

    // With a new player's hearts, giving up always leads to the failed dialog, and never to the store.
    RegisterTitlePlayer(scope);
    scope.Add<StaminaController, IStaminaController>();
}

} // namespace Orlep
