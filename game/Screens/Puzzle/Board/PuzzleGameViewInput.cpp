// Which input the board lets through: moves, the aiming of support items, and the tutorial's overlay.

#include "game/Screens/Puzzle/Board/PuzzleGameView.h"

#include "engine/Scene/World.h"
#include "framework/Common/IModalStateChanger.h"
#include "framework/Common/IViewLoader.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Puzzle/Board/PuzzleTutorialView.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"
#include "game/Screens/Puzzle/PuzzleTutorialChecker.h"

namespace Orlep::Puzzle {

/// An action that is let through takes the tutorial's overlay away.
bool PuzzleGameView::AllowsAction(PiecePosition cell, PiecePosition swapVector) {
    if (isSelectingSupportItem() || m_Shuffling || !m_Deps.tutorial.Check(cell, swapVector)) return false;
    EraseTutorialView();
    return true;
}

void PuzzleGameView::PrepareSupportItem(PieceType type) {
    m_SelectSupportItemType = type;
    m_ShuffleButton.SetActive(type == PieceType::Shuffle);
}

PiecePosition PuzzleGameView::GetPiecePositionFromClickPosition(Vec2 worldPosition) const {
    return m_Geometry.CellAt(m_Offset.WorldToLocal(worldPosition));
}

void PuzzleGameView::OnUpdate() {
    // A press was aimed with when it came; a finger held down aims again on every later frame, so that it can move the
    // aim from cell to cell until one is taken.
    if (world().input().pressedThisFrame()) return;
    if (const std::optional<Vec2> held = world().input().FirstHeldPosition()) AimSupportItem(*held);
}

void PuzzleGameView::AimSupportItem(Vec2 screenPosition) {
    if (!isSelectingSupportItem() || m_SelectSupportItemType == PieceType::Shuffle) return;
    // Every press comes here, also one that is meant for a dialog.
    if (m_Deps.modals.hasActive() || m_Deps.modals.isReserved()) return;
    const PiecePosition cell = GetPiecePositionFromClickPosition(world().camera().ScreenToWorld(screenPosition));
    if (m_Deps.tutorial.Check(cell, {})) CallUseSupportItem(m_SelectSupportItemType, cell);
}

void PuzzleGameView::OnClickShuffle() {
    m_Deps.audio.PlaySE(SoundNameKeys::seClick);
    m_ShuffleButton.SetActive(false);
    CallUseSupportItem(PieceType::Shuffle, PiecePosition::empty());
}

void PuzzleGameView::CallUseSupportItem(PieceType type, PiecePosition cell) {
    EraseTutorialView();
    m_Events.onUseSupportItem.Publish(type, cell);
}

void PuzzleGameView::ViewTutorial(const PuzzleTutorialStep& step, std::optional<Vec2> position) {
    if (step.viewName.empty()) return;
    // The first step of a stage may be asked for twice, and two shades would hide the board.
    EraseTutorialView();
    auto& overlay = m_Deps.loader.Create<PuzzleTutorialView>(step.viewName, m_TutorialParent);
    if (position) overlay.AddPosition(*position - m_Offset.worldPosition());
    overlay.Listen(overlay.onClick(), [this] {
        EraseTutorialView();
        m_Events.onTutorialClick.Publish();
    });
}

} // namespace Orlep::Puzzle
