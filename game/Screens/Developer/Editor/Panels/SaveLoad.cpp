/*
 * Saves and loads a stage under the name in the text field, which the view reads at the moment of
 * the click. Both paths do the file work first and return with a message if it throws. Only after
 * success do they update the repository and show a status.
 */
#include "game/Screens/Developer/Editor/Panels/SaveLoad.h"

#include "engine/Core/Format.h"
#include "game/Puzzle/Stage/EditorFiles.h"
#include "game/Puzzle/Stage/PuzzleStageCreater.h"
#include "game/Screens/Developer/Editor/EditorMessages.h"

#include <limits>

namespace Orlep::Editor {

SaveLoadView::SaveLoadView(Node& node) : EditorComponent(node) {
    Listen(m_AddStageNumButton.onClickObserve(), [this] { AddStageNum(1); });
    Listen(m_SubStageNumButton.onClickObserve(), [this] { AddStageNum(-1); });
}

Stream<std::string> SaveLoadView::WithText(ButtonBase& button) {
    return button.onClickObserve().Select([this] { return m_InputField.text(); });
}

void SaveLoadView::AddStageNum(int add) {
    // The sum is made in 64 bits because the largest int plus 1 would overflow. It is then
    // clamped, so 0 - 1 stays 0 and the largest int stays as it is.
    const std::int64_t sum = std::int64_t{ParseInt(m_InputField.text()).value_or(0)} + add;
    m_InputField.SetText(std::to_string(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

void SaveLoadView::ShowStatus(const std::string& text) {
    m_Status.SetText(text);
    m_Status.Bind<Animator>().Play("Show");
}

SaveLoad::SaveLoad(Deps deps) : Owner(deps.loop), m_Deps(deps) {
    // The handlers reach the dependencies through references in m_Deps, so those objects must
    // outlive this one.
    Listen(m_Deps.presenter.onSave(), [this](const std::string& fileName) { Save(fileName); });
    Listen(m_Deps.presenter.onLoad(), [this](const std::string& fileName) { Load(fileName); });
}

void SaveLoad::Save(const std::string& fileName) {
    try {
        m_Deps.stageCreater.SaveEditor(m_Deps.files, m_Deps.repository.Get(), fileName);
    } catch (const std::exception& error) {
        return m_Deps.messages.Show("Cannot save", error.what());
    }
    m_Deps.repository.UpdateStageData(m_Deps.repository.Get(), false);
    m_Deps.presenter.ShowStatus("Saved");
}

void SaveLoad::Load(const std::string& fileName) {
    // Loading fills a local stage, so a read that throws halfway leaves the repository's stage
    // untouched.
    Puzzle::StageData stage;
    try {
        m_Deps.stageCreater.LoadEditor(m_Deps.files, stage, fileName);
    } catch (const std::exception& error) {
        return m_Deps.messages.Show("Cannot load", error.what());
    }
    // A missing file leaves the stage without a board.
    if (stage.pieceData().width() == 0) {
        return m_Deps.messages.Show("Cannot load",
                                    Format("There is no stage file {0}", Puzzle::StageFileName(fileName)));
    }
    m_Deps.repository.UpdateStageData(std::move(stage), false);
    m_Deps.presenter.ShowStatus("Loaded");
}

} // namespace Orlep::Editor
