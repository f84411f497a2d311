#pragma once

#include "game/Screens/Developer/Editor/EditorViews.h"
#include "game/Screens/Developer/Editor/PuzzleEditorRepository.h"

namespace Orlep::Editor {

/// Stands between a controller and the view of one setting of the stage. The view offers `onChange()` for what the
/// author does, and `Set(stage)`, which publishes nothing.
template <class View>
class StagePanelPresenter {
public:
    explicit StagePanelPresenter(View& view) : m_View(view) {}

    auto onChange() const { return m_View.onChange(); }
    void Set(const Puzzle::StageData& stageData) { m_View.Set(stageData); }

private:
    View& m_View;
};

/// The controller of one setting. It shows the stage whenever that is replaced, and stores each change of the panel
/// through `Store(stage, values...)`, which says whether the change belongs in the history.
template <class View, auto Store>
class StagePanel final : public Owner {
public:
    StagePanel(FrameLoop& loop, StagePanelPresenter<View>& presenter, IPuzzleEditorRepository& repository)
        : Owner(loop) {
        const auto show = [&presenter, &repository] { presenter.Set(repository.Get()); };
        show();
        Listen(repository.onUpdateStageData(), show);
        Listen(presenter.onChange(), [&repository](const auto&... values) {
            if (Store(repository.Get(), values...)) repository.UndoUpdate();
        });
    }
};

} // namespace Orlep::Editor
