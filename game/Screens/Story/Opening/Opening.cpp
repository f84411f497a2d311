/*
 * Shows the opening page and then lifts the fade. On closing, it records the page as read, saves,
 * and brings the fade back before all modals close.
 */
#include "game/Screens/Story/Opening/Opening.h"

#include "framework/UI/ITransition.h"
#include "game/Player/ITaskController.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Screens/Story/Opening/OpeningPresenter.h"

namespace Orlep {

Opening::Opening(Deps deps)
    : StoryPageModal(deps.context, ModalIndex::Opening, deps.presenter, deps.ads, deps.volume), m_Deps(deps) {
    Listen(m_Deps.presenter.onClose(), [this] { return Finish(); });
}

Task<> Opening::Begin() {
    SetShowing(true);
    co_await m_Deps.presenter.Open();
    co_await m_Deps.transition.End();
}

Task<> Opening::Finish() {
    // Recorded before Save, as a mark made afterwards would come too late for it.
    m_Deps.tasks.ReadedOpneing();
    m_Deps.save.Save();
    co_await m_Deps.transition.Start();
    // The message of a failed save may still be opening.
    co_await WaitUntilUnreserved();
    modals().CloseAll();
}

} // namespace Orlep
