/*
 * Keeps the edit history in step with the repository. When the repository publishes onUndoUpdate,
 * the current stage is written out as text and saved. Undo and redo fetch a saved text, which
 * Restore parses and puts back in place of the stage.
 */
#include "game/Screens/Developer/Editor/Panels/UndoController.h"

#include "engine/Scene/World.h"
#include "game/Puzzle/Stage/EditorFiles.h"
#include "game/Puzzle/Stage/PuzzleJson.h"

namespace Orlep::Editor {

void UndoView::OnUpdate() {
    const Input& input = world().input();
    if (!input.IsHeld(isMac ? Key::Command : Key::Control) || !IsShiftHeld()) return;
    if (input.WasPressed(Key::Z)) m_OnUndoKey.Publish();
    if (input.WasPressed(Key::Y)) m_OnRedoKey.Publish();
}

UndoController::UndoController(Deps deps)
    : Owner(deps.loop),
      m_Repository(deps.repository),
      m_UndoRedoManager(deps.files.fileSystem, deps.clock, deps.loop.log(), deps.files.UndoFolder()) {
    // A full disk must not keep the editor from opening.
    loop().Guard([this] { Save(); });
    Listen(m_Repository.onUndoUpdate(), [this] { Save(); });
    Listen(deps.presenter.onUndo(), [this] { Restore(m_UndoRedoManager.Undo()); });
    Listen(deps.presenter.onRedo(), [this] { Restore(m_UndoRedoManager.Redo()); });
}

void UndoController::Save() {
    m_UndoRedoManager.Save(Puzzle::WriteStage(m_Repository.Get()));
}

void UndoController::Restore(const std::optional<std::string>& snapshot) {
    // With no snapshot the stage stays as it is. The true stops UpdateStageData from publishing
    // onUndoUpdate, which would save the restored stage as a new edit.
    if (snapshot) m_Repository.UpdateStageData(Puzzle::ReadEditorStage(*snapshot), true);
}

} // namespace Orlep::Editor
