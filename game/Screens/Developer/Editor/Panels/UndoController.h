#pragma once

#include "game/Screens/Developer/Editor/EditorViews.h"
#include "game/Screens/Developer/Editor/Panels/JsonUndoRedoManager.h"
#include "game/Screens/Developer/Editor/PuzzleEditorRepository.h"

namespace Orlep::Puzzle {
struct EditorFiles;
} // namespace Orlep::Puzzle

namespace Orlep::Editor {

/// The two buttons, and their keys: Z and Y with Shift and Control, or on a Mac with Shift and Command.
class UndoView final : public EditorComponent {
public:
#ifdef __APPLE__
    static constexpr bool isMac = true;
#else
    static constexpr bool isMac = false;
#endif

    using EditorComponent::EditorComponent;

    Stream<> onUndo() { return Merge(m_UndoButton.onClickObserve(), m_OnUndoKey.stream()); }
    Stream<> onRedo() { return Merge(m_RedoButton.onClickObserve(), m_OnRedoKey.stream()); }

private:
    void OnUpdate() override;

    ButtonBase& m_UndoButton = Bind<ButtonBase>("UndoButton");
    ButtonBase& m_RedoButton = Bind<ButtonBase>("RedoButton");
    Subject<> m_OnUndoKey;
    Subject<> m_OnRedoKey;
};

class UndoPresenter {
public:
    explicit UndoPresenter(UndoView& view) : m_View(view) {}

    Stream<> onUndo() const { return m_View.onUndo(); }
    Stream<> onRedo() const { return m_View.onRedo(); }

private:
    UndoView& m_View;
};

/// Files the whole stage after every edit, and brings those files back.
class UndoController final : public Owner {
public:
    struct Deps {
        FrameLoop& loop;
        const IClock& clock;
        UndoPresenter& presenter;
        IPuzzleEditorRepository& repository;
        const Puzzle::EditorFiles& files;
    };

    explicit UndoController(Deps deps);

private:
    void Save();
    void Restore(const std::optional<std::string>& snapshot);

    IPuzzleEditorRepository& m_Repository;
    JsonUndoRedoManager m_UndoRedoManager;
};

} // namespace Orlep::Editor
