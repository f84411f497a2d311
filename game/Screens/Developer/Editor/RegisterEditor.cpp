/*
 * Loads the editor page once, then fills the scope with the page's own classes and, panel by
 * panel, a view, a presenter and a controller. The page has to be in the scope before the first
 * AddPanel, because each panel's view is bound to a named node of that page.
 */
#include "game/Screens/Developer/Editor/RegisterEditor.h"

#include "engine/Core/Container.h"
#include "engine/Services/IApplication.h"
#include "engine/Services/IFileSystem.h"
#include "game/Puzzle/Stage/EditorFiles.h"
#include "game/Screens/Developer/Editor/EditorMessages.h"
#include "game/Screens/Developer/Editor/Panels/ConditionSelect.h"
#include "game/Screens/Developer/Editor/Panels/RandomSet.h"
#include "game/Screens/Developer/Editor/Panels/SaveLoad.h"
#include "game/Screens/Developer/Editor/Panels/StageSettings.h"
#include "game/Screens/Developer/Editor/Panels/UndoController.h"
#include "game/Screens/Developer/Editor/PuzzleEditor.h"
#include "game/Screens/Developer/Editor/PuzzleEditorPresenter.h"

namespace Orlep {

using namespace Editor;

namespace {

// The view goes in as a ready instance, bound to its node here and now, whereas the presenter and
// the controller go in by type. Get needs the page to be registered already.
template <class Controller, class PanelPresenter, class View>
void AddPanel(Container& scope, std::string_view nodeName) {
    scope.AddInstance(scope.Get<PuzzleEditorView>().Bind<View>(nodeName));
    scope.Add<PanelPresenter>();
    scope.Add<Controller>();
    scope.CreateAtStart<Controller>();
}

} // namespace

void RegisterEditor(Container& scope) {
    auto& view = scope.Get<IViewLoader>().Create<PuzzleEditorView>("PuzzleEditorView", SceneSlotIndex::StandardCanvas);
    view.Close();
    scope.AddInstance(view);
    scope.AddInstance(view.Bind<PuzzleEditorHeaderView>("Header"));

    scope.Add<PuzzleEditor, IMenu>();
    scope.Add<PuzzleEditorPresenter, IPuzzleEditorPresenter>();
    scope.Add<PuzzleEditorRepository, IPuzzleEditorRepository>();
    scope.Add<EditorMessages>();
    // The factory's body runs when the object is asked for, so the data path is read then and not
    // during registration.
    scope.AddFactory<Puzzle::EditorFiles>([](Container& services) {
        return std::make_unique<Puzzle::EditorFiles>(services.Get<IFileSystem>(),
                                                     services.Get<IApplication>().dataPath());
    });

    // Node names may repeat: RandomSet and UndoController share "Header" with the header view, and
    // two panels share "RulesPanel". Each binds a view class of its own, which keeps them apart in
    // the container.
    AddPanel<FallPieceSelect, FallPieceSelectPresenter, FallPieceSelectView>(scope, "FallPanel");
    AddPanel<RandomSet, RandomSetPresenter, RandomSetView>(scope, "Header");
    AddPanel<ConditionSelect, ConditionSelectPresenter, ConditionSelectView>(scope, "TargetPanel");
    AddPanel<Turn, TurnPresenter, TurnView>(scope, "RulesPanel");
    AddPanel<DifficultyLevelChanger, DifficultyLevelPresenter, DifficultyLevelView>(scope, "RulesPanel");
    AddPanel<Memo, MemoPresenter, MemoView>(scope, "MemoPanel");
    AddPanel<SaveLoad, SaveLoadPresenter, SaveLoadView>(scope, "FilePanel");
    AddPanel<UndoController, UndoPresenter, UndoView>(scope, "Header");
}

} // namespace Orlep
