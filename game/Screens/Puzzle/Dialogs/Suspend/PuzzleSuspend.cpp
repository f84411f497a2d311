/*
 * Runs the dialog for leaving a stage: closing dismisses it, continuing closes all dialogs, and
 * finishing has to be pressed twice.
 */
#include "game/Screens/Puzzle/Dialogs/Suspend/PuzzleSuspend.h"

#include "game/Screens/Puzzle/Dialogs/Suspend/PuzzleSuspendPresenter.h"

namespace Orlep {

PuzzleSuspend::PuzzleSuspend(const ScreenContext& context, IPuzzleSuspendPresenter& presenter)
    : ModalBase(context, ModalIndex::PuzzleSuspend, presenter), m_Presenter(presenter) {
    Listen(presenter.onClose(), [this] { Dismiss(); });
    Listen(presenter.onFinish(), [this] { Finish(); });
    Listen(presenter.onContinue(), [this] {
        PlayCancel();
        modals().CloseAll();
    });
}

void PuzzleSuspend::Finish() {
    PlayClick();
    // The exchange returns the old flag and sets it in one step. The first press finds false and
    // only swaps the content; the next finds true and leaves.
    if (!std::exchange(m_IsActiveRewardContent, true)) return m_Presenter.ChangeRewardContent();
    Leave();
}

void PuzzleSuspend::Leave() {
    modals().CloseAll();
    menus().ChangeIndex(MenuIndex::CandyStore);
}

} // namespace Orlep
