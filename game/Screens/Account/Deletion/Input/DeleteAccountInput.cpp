/*
 * Carries out the deletion once the view reports a completed hold. Fire closes the dialogs,
 * deletes the account and then the preferences, and MoveScene returns to the splash, either within
 * the title scene or by loading it.
 */
#include "game/Screens/Account/Deletion/Input/DeleteAccountInput.h"

#include "engine/Services/IPreferences.h"
#include "engine/Services/ISceneLoader.h"
#include "framework/UI/ITransition.h"
#include "game/Save/AccountKeeper.h"
#include "game/Screens/Account/Deletion/Input/DeleteAccountInputPresenter.h"
#include "game/Screens/Common/ITitleCounter.h"
#include "game/Services/IAdManager.h"

namespace Orlep {

DeleteAccountInput::DeleteAccountInput(Deps deps)
    : ModalBase(deps.context, ModalIndex::DeleteAccountInput, deps.presenter), m_Deps(deps) {
    // Only the back key is blocked during a hold. The close event still works, and the view then
    // stops the hold from firing.
    const Stream<> back = onBack().Where([this] { return !m_IsPressDelete; });
    Listen(Merge(m_Deps.presenter.onClose(), back), [this] { Dismiss(); });
    Listen(m_Deps.presenter.onPressDelete(), [this](bool isDown) { m_IsPressDelete = isDown; });
    Listen(m_Deps.presenter.onDelete(), [this] { Fire(); });
}

Task<> DeleteAccountInput::Begin() {
    m_IsPressDelete = false;
    return ModalBase::Begin();
}

void DeleteAccountInput::Fire() {
    PlayClick();
    modals().Pop();
    modals().Pop(); // The settings beneath.
    // On failure the preferences stay and the scene does not change, though both dialogs are
    // already closed.
    if (!m_Deps.account.Delete()) return;

    m_Deps.preferences.DeleteAll();
    MoveScene().Forget();
}

Task<> DeleteAccountInput::MoveScene() {
    // Already in the title scene, a change of menu is enough. From elsewhere the transition has to
    // finish before the scene is loaded.
    if (m_Deps.scenes.activeScene() == "Title") {
        m_Deps.titleCounter.Increase();
        co_return menus().ChangeIndex(MenuIndex::Splash);
    }
    backKey().Enable(false);
    m_Deps.ads.EnableViewBanner(false);
    co_await m_Deps.transition.Start();
    co_await m_Deps.scenes.Load("Title");
}

} // namespace Orlep
