/*
 * Connects four settings of the stage to their widgets. User input becomes typed values in a
 * view's onChange, and the matching Store function writes them into the stage. Set goes the other
 * way with setters that do not notify, which keeps a stage being shown from coming back as an
 * edit.
 */
#include "game/Screens/Developer/Editor/Panels/StageSettings.h"

#include "engine/Core/Format.h"
#include "game/Data/EnumName.h"

namespace Orlep::Editor {

using Puzzle::StageData;

namespace {

bool Falls(const StageData& stage, PieceType type) {
    return std::ranges::count(stage.generatePieceList(), type) > 0;
}

} // namespace

Stream<int> TurnView::onChange() {
    return m_InputField.onValueChanged()
        .Where([](const std::string& text) { return ParseInt(text).has_value(); })
        .Select([](const std::string& text) { return ParseInt(text).value(); });
}

void TurnView::Set(const StageData& stage) {
    m_InputField.SetTextWithoutNotify(std::to_string(stage.turnCount()));
}

bool StoreTurn(StageData& stage, int turnCount) {
    stage.UpdateTurn(turnCount);
    return true;
}

DifficultyLevelView::DifficultyLevelView(Node& node) : EditorComponent(node) {
    const auto names = MemberNames(DifficultyLevel{});
    m_Dropdown.SetOptions({names.begin(), names.end()});
}

Stream<DifficultyLevel> DifficultyLevelView::onChange() {
    // The options are the enum's member names in order, so the cast holds only while the values
    // run from 0 without gaps in that order.
    return m_Dropdown.onValueChanged().Select([](int index) { return static_cast<DifficultyLevel>(index); });
}

void DifficultyLevelView::Set(const StageData& stage) {
    m_Dropdown.SetValueWithoutNotify(static_cast<int>(stage.difficultyLevel()));
}

bool StoreDifficultyLevel(StageData& stage, DifficultyLevel level) {
    stage.UpdateDifficultyLevel(level);
    return true;
}

FallPieceSelectView::FallPieceSelectView(Node& node) : EditorComponent(node) {
    // The toggles share one stream, so each listener captures its own type to tell them apart.
    for (const PieceType type : StandardPieceTypes)
        Listen(ToggleOf(type).onValueChangedObserve(), [this, type](bool isOn) { m_OnChange.Publish(type, isOn); });
}

void FallPieceSelectView::Set(const StageData& stage) {
    for (const PieceType type : StandardPieceTypes) ToggleOf(type).SetOnWithoutNotify(Falls(stage, type));
}

ToggleBase& FallPieceSelectView::ToggleOf(PieceType type) const {
    return Bind<ToggleBase>("Fall_" + NameOf(type));
}

bool StoreFallPiece(StageData& stage, PieceType type, bool falls) {
    // A toggle that agrees with the list changes nothing, and false keeps it out of the history.
    if (Falls(stage, type) == falls) return false;

    std::vector<PieceType> types = stage.generatePieceList();
    if (falls)
        types.push_back(type);
    else
        types.erase(std::ranges::find(types, type));
    stage.UpdateGenerateList(std::move(types));
    return true;
}

MemoView::MemoView(Node& node) : EditorComponent(node) {
    Listen(m_InputField.onValueChanged(), [this](const std::string& text) { m_OnUpdate.Set(text); });
}

void MemoView::Set(const StageData& stage) {
    m_InputField.SetTextWithoutNotify(stage.memo());
    // Otherwise a memo that was undone and is typed again would count as no change.
    m_OnUpdate.SetSilently(stage.memo());
}

bool StoreMemo(StageData& stage, const std::string& memo) {
    stage.UpdateMemo(memo);
    return true;
}

} // namespace Orlep::Editor
