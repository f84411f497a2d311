#pragma once

#include "engine/Ui/Dropdown.h"
#include "engine/Ui/TextField.h"
#include "game/Screens/Developer/Editor/Panels/StagePanel.h"

namespace Orlep::Editor {

/// One target slot: whether it is used, for what and how many.
class ConditionView final : public EditorComponent {
public:
    /// `conditions` are the kinds on offer, of which the first is Empty.
    ConditionView(Node& node, std::vector<PieceType> conditions);

    /// A row that is switched off reports (Empty, 0).
    Stream<StageTarget> onChangeCondition();
    /// A kind that is not on offer shows as Empty.
    void SetTarget(StageTarget target);

private:
    StageTarget target() const;

    std::vector<PieceType> m_ConditionList;
    Dropdown& m_Dropdown = Bind<Dropdown>("KindSelect");
    ToggleBase& m_EnableCheck = Bind<ToggleBase>("EnableToggle");
    TextField& m_Input = Bind<TextField>("CountField");
};

/// The stage's targets, a row for each slot.
class ConditionSelectView final : public EditorComponent {
public:
    explicit ConditionSelectView(Node& node);

    /// With the slot's index.
    Stream<int, StageTarget> onChange() const { return m_OnChangeCondition; }
    /// The rows for slots that the stage lacks are switched off.
    void Set(const Puzzle::StageData& stage);

private:
    std::vector<ConditionView*> m_ConditionViewList;
    Subject<int, StageTarget> m_OnChangeCondition;
};

bool StoreTarget(Puzzle::StageData& stage, int index, StageTarget target);

using ConditionSelectPresenter = StagePanelPresenter<ConditionSelectView>;
using ConditionSelect = StagePanel<ConditionSelectView, StoreTarget>;

} // namespace Orlep::Editor
