/*
 * Shows the stage's targets as rows and turns edits of a row back into targets. A row reports its
 * whole target when one of its widgets changes, and the list view adds the slot's index and passes
 * it on. StoreTarget then writes it into the stage. In the other direction, Set fills the rows
 * without notifying, so showing a stage does not store it again.
 */
#include "game/Screens/Developer/Editor/Panels/ConditionSelect.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Stage/StageValidator.h"
#include "game/Screens/Developer/Editor/Board/PuzzleEditorPieceImageList.h"

namespace Orlep::Editor {

using namespace Puzzle;

namespace {

constexpr StageTarget FreeSlot{PieceType::Empty, 0};

std::vector<PieceType> ConditionList() {
    // Empty goes first because SetTarget falls back to index 0 for a kind that is not in the list.
    std::vector<PieceType> conditions{PieceType::Empty};
    // The names come from the enum itself, so looking each one up again finds a member and value()
    // does not throw.
    for (const std::string_view name : MemberNames(PieceType{}))
        if (const PieceType type = MemberNamed<PieceType>(name).value(); CanBeTarget(type)) conditions.push_back(type);
    return conditions;
}

std::string GetConditionString(PieceType type) {
    return type == PieceType::Empty ? KindName(type) : Describe("<sprite=Target_{0}> {1}", type, KindName(type));
}

} // namespace

ConditionView::ConditionView(Node& node, std::vector<PieceType> conditions)
    : EditorComponent(node), m_ConditionList(std::move(conditions)) {
    std::vector<std::string> names;
    for (const PieceType type : m_ConditionList) names.push_back(GetConditionString(type));
    m_Dropdown.SetOptions(std::move(names));
}

Stream<StageTarget> ConditionView::onChangeCondition() {
    return Merge(m_Dropdown.onValueChanged().AsSignal(), m_Input.onValueChanged().AsSignal(),
                 m_EnableCheck.onValueChangedObserve().AsSignal())
        .Select([this] { return target(); });
}

StageTarget ConditionView::target() const {
    if (!m_EnableCheck.isOn()) return FreeSlot;
    // The dropdown's value is an index into m_ConditionList, so its options must keep the order of
    // that list. A count that cannot be parsed becomes 0.
    return {m_ConditionList.at(static_cast<std::size_t>(m_Dropdown.value())), ParseInt(m_Input.text()).value_or(0)};
}

void ConditionView::SetTarget(StageTarget target) {
    const auto found = std::ranges::find(m_ConditionList, target.pieceType);
    const int index = found == m_ConditionList.end() ? 0 : static_cast<int>(found - m_ConditionList.begin());
    Log(Format("ConditionView SetTarget : {0} {1}", index, target.count));
    // With notifying setters, the first of these three would publish a mix of the new kind and the
    // old count.
    m_Dropdown.SetValueWithoutNotify(index);
    m_Input.SetTextWithoutNotify(std::to_string(target.count));
    m_EnableCheck.SetOnWithoutNotify(target.IsUsed());
}

ConditionSelectView::ConditionSelectView(Node& node)
    : EditorComponent(node), m_ConditionViewList(BindChildren<ConditionView>("Targets", ConditionList())) {
    for (int index = 0; ConditionView * row : m_ConditionViewList) {
        Listen(row->onChangeCondition(),
               [this, index](StageTarget target) { m_OnChangeCondition.Publish(index, target); });
        ++index;
    }
}

void ConditionSelectView::Set(const StageData& stage) {
    const std::span<const StageTarget> targets = stage.stageTargetList();
    for (std::size_t slot = 0; slot < m_ConditionViewList.size(); ++slot) {
        // Slots past the end are filled with FreeSlot, so a row keeps nothing of the stage shown
        // before. Targets beyond the last row are not shown.
        const StageTarget target = slot < targets.size() ? targets[slot] : FreeSlot;
        if (target.IsUsed()) Log(Describe("SetTarget : {0} {1}", target.pieceType, target.count));
        m_ConditionViewList[slot]->SetTarget(target);
    }
}

bool StoreTarget(StageData& stage, int index, StageTarget target) {
    // Pads a copy so that the slot exists before it is written. With one target and index 3, three
    // free slots are added, and then slot 3 is set.
    std::vector<StageTarget> targets(stage.stageTargetList().begin(), stage.stageTargetList().end());
    while (std::ssize(targets) <= index) targets.push_back(FreeSlot);
    stage.UpdateTargetList(std::move(targets));
    stage.UpdateTarget(index, target);
    return true;
}

} // namespace Orlep::Editor
