/*
 * Each view here offers onChange for the user's edits and Set for showing a stage, and each has a
 * Store function. The aliases at the end join them through StagePanel, which passes the values of
 * onChange to Store, so the parameter types of the two must fit. When Store returns true,
 * StagePanel calls UndoUpdate.
 */
#pragma once

// The panels for the stage's moves, difficulty, falling pieces and memo.

#include "engine/Ui/Dropdown.h"
#include "engine/Ui/TextField.h"
#include "game/Screens/Developer/Editor/Panels/StagePanel.h"

namespace Orlep::Editor {

class TurnView final : public EditorComponent {
public:
    using EditorComponent::EditorComponent;

    /// Text that is not a whole number is passed over.
    Stream<int> onChange();
    void Set(const Puzzle::StageData& stage);

private:
    TextField& m_InputField = Bind<TextField>("TurnField");
};

class DifficultyLevelView final : public EditorComponent {
public:
    explicit DifficultyLevelView(Node& node);

    Stream<DifficultyLevel> onChange();
    void Set(const Puzzle::StageData& stage);

private:
    Dropdown& m_Dropdown = Bind<Dropdown>("DifficultySelect");
};

class FallPieceSelectView final : public EditorComponent {
public:
    explicit FallPieceSelectView(Node& node);

    Stream<PieceType, bool> onChange() const { return m_OnChange; }
    void Set(const Puzzle::StageData& stage);

private:
    // Finds the toggle by the piece's name at each call, so each of the StandardPieceTypes needs a
    // node named "Fall_" and that name.
    ToggleBase& ToggleOf(PieceType type) const;

    Subject<PieceType, bool> m_OnChange;
};

class MemoView final : public EditorComponent {
public:
    explicit MemoView(Node& node);

    Stream<std::string> onChange() const { return m_OnUpdate.changes(); }
    void Set(const Puzzle::StageData& stage);

private:
    TextField& m_InputField = Bind<TextField>("MemoField");
    // Publishes only text that differs from what it holds, so Set must bring it in line with the
    // stage as well as the field.
    ReactiveProperty<std::string> m_OnUpdate;
};

bool StoreTurn(Puzzle::StageData& stage, int turnCount);
bool StoreDifficultyLevel(Puzzle::StageData& stage, DifficultyLevel level);
// Returns false if the type is already in the wanted state.
bool StoreFallPiece(Puzzle::StageData& stage, PieceType type, bool falls);
bool StoreMemo(Puzzle::StageData& stage, const std::string& memo);

using TurnPresenter = StagePanelPresenter<TurnView>;
using Turn = StagePanel<TurnView, StoreTurn>;

using DifficultyLevelPresenter = StagePanelPresenter<DifficultyLevelView>;
using DifficultyLevelChanger = StagePanel<DifficultyLevelView, StoreDifficultyLevel>;

using FallPieceSelectPresenter = StagePanelPresenter<FallPieceSelectView>;
using FallPieceSelect = StagePanel<FallPieceSelectView, StoreFallPiece>;

using MemoPresenter = StagePanelPresenter<MemoView>;
using Memo = StagePanel<MemoView, StoreMemo>;

} // namespace Orlep::Editor
