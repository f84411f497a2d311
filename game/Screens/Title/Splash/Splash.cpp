/*
 * Runs the splash page: it opens the view, and when the view gives its start signal, by a skip or
 * at the intro's end, it switches the menus to the title.
 */
#include "game/Screens/Title/Splash/Splash.h"

#include "framework/Audio/AudioVolumeController.h"
#include "framework/UI/ITransition.h"
#include "game/Screens/Title/Splash/SplashPresenter.h"

namespace Orlep {

Splash::Splash(Deps deps) : MenuBase(deps.context, MenuIndex::Splash), m_Deps(deps) {
    Listen(m_Deps.presenter.onStartObserve(), [this] {
        Log("Splash OnStartObserve Title");
        menus().ChangeIndex(MenuIndex::Title);
    });
}

Task<> Splash::Begin() {
    m_Deps.volume.Pause(false);
    // Waited for first, so that the intro does not play under the transition.
    co_await m_Deps.transition.End();
    co_await m_Deps.presenter.Open();
}

// The title logs in and opens behind the exit animation.
Task<> Splash::Close() {
    co_await NextFrame();
    m_Deps.presenter.Close().Forget();
}

} // namespace Orlep
