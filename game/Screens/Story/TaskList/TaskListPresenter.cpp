/*
 * Opens the task list and runs its tutorial as a chain of masks. Each mask is created, has its
 * spot laid over the row it explains, and on a tap is disposed of, reported and followed by the
 * next.
 */
#include "game/Screens/Story/TaskList/TaskListPresenter.h"

namespace Orlep {

namespace {

struct TutorialStep {
    std::string_view maskAssetName;
    TaskKind row;
};

// The order here is the order of the tutorial, and the array's size decides which step is the
// last.
constexpr auto TutorialSteps = std::to_array<TutorialStep>({
    {"TutorialMaskTaskListTask", TaskKind::Episode},
    {"TutorialMaskTaskListGacha", TaskKind::Gacha},
    {"TutorialMaskTaskListFacility", TaskKind::Facility},
});

} // namespace

Task<> TaskListPresenter::Open(const TaskListContent& content) {
    return OpenView(content);
}

void TaskListPresenter::ViewTutorialStep(std::size_t step) {
    if (m_TutorialMask) return;
    const auto& [maskAssetName, row] = TutorialSteps[step];
    m_TutorialMask = loader().Create<TutorialMaskViewBase>(maskAssetName, SceneSlotIndex::TutorialArea);
    // The window grows with its rows, so the mask cannot know where they are.
    m_TutorialMask->BindNode("Spot").SetScreenPosition(view().RowOf(row).screenPosition());
    Listen(m_TutorialMask->onClick(), [this, step] { FinishTutorialStep(step); });
}

void TaskListPresenter::FinishTutorialStep(std::size_t step) {
    // Must come before the next step, because ViewTutorialStep returns early while the handle
    // still holds a mask.
    m_TutorialMask->Dispose();
    // With three steps, step 2 gives 3 == 3 and ends the chain, while steps 0 and 1 publish false
    // and go on.
    const bool isLast = step + 1 == TutorialSteps.size();
    m_OnStepTutorial.Publish(isLast);
    if (!isLast) ViewTutorialStep(step + 1);
}

} // namespace Orlep
