#pragma once

#include "engine/Ui/TextField.h"
#include "game/Screens/Developer/Editor/EditorViews.h"
#include "game/Screens/Developer/Editor/PuzzleEditorRepository.h"

namespace Orlep::Puzzle {
struct EditorFiles;
class PuzzleStageCreater;
} // namespace Orlep::Puzzle

namespace Orlep::Editor {

class EditorMessages;

class SaveLoadView final : public EditorComponent {
public:
    explicit SaveLoadView(Node& node);

    /// With the field's text as it stands.
    Stream<std::string> onSave() { return WithText(m_SaveButton); }
    Stream<std::string> onLoad() { return WithText(m_LoadButton); }

    /// Text that is no number counts as 0, and the result is never below that.
    void AddStageNum(int add);
    /// A note that fades by itself.
    void ShowStatus(const std::string& text);

private:
    Stream<std::string> WithText(ButtonBase& button);

    ButtonBase& m_SaveButton = Bind<ButtonBase>("SaveButton");
    ButtonBase& m_LoadButton = Bind<ButtonBase>("LoadButton");
    TextField& m_InputField = Bind<TextField>("StageField");
    ButtonBase& m_AddStageNumButton = Bind<ButtonBase>("NextStageButton");
    ButtonBase& m_SubStageNumButton = Bind<ButtonBase>("PreviousStageButton");
    TextBase& m_Status = Bind<TextBase>("FileStatus");
};

class SaveLoadPresenter {
public:
    explicit SaveLoadPresenter(SaveLoadView& view) : m_View(view) {}

    Stream<std::string> onSave() const { return m_View.onSave(); }
    Stream<std::string> onLoad() const { return m_View.onLoad(); }
    void ShowStatus(const std::string& text) { m_View.ShowStatus(text); }

private:
    SaveLoadView& m_View;
};

/// Writes and reads the stage files. A failure is shown, and leaves the stage, the history and the file as they were.
class SaveLoad final : public Owner {
public:
    struct Deps {
        FrameLoop& loop;
        SaveLoadPresenter& presenter;
        IPuzzleEditorRepository& repository;
        Puzzle::PuzzleStageCreater& stageCreater;
        const Puzzle::EditorFiles& files;
        EditorMessages& messages;
    };

    explicit SaveLoad(Deps deps);

    void Save(const std::string& fileName);
    void Load(const std::string& fileName);

private:
    Deps m_Deps;
};

} // namespace Orlep::Editor
