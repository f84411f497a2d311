/*
 * Starts the intro and its chime without waiting for them, and publishes the start signal at the
 * intro's end or on a skip before it. Close then picks the exit animation by m_ForceClose.
 */
#include "game/Screens/Title/Splash/SplashView.h"
#include "game/Data/SoundNameKeys.h"

namespace Orlep {

SplashView::SplashView(Node& node, Deps deps) : LogsDispose(node), m_Deps(deps) {
    Listen(Merge(m_StartButton.onClick(), m_Deps.backKey.onBack()), [this] { Skip(); });
}

Task<> SplashView::Open() {
    m_ForceClose = false;
    co_await NextFrame();
    SetActive(true);
    m_Deps.backKey.Enable(true);
    PlayAnimation().Forget();
    PlaySE().Forget();
}

Task<> SplashView::Close() {
    m_Deps.logger.Log("Splash Close start");
    m_DoClose = true;
    co_await AnimationUtility::AnimationAsync(m_Animator, m_ForceClose ? "AllMoveOut" : "MoveOut");
    m_Deps.logger.Log("Splash Close end");
    SetActive(false);
}

Task<> SplashView::PlayAnimation() {
    co_await AnimationUtility::AnimationAsync(m_Animator, "MoveIn");
    // A skip has already published the signal, so the intro's end stays silent.
    if (!m_ForceClose) m_OnStartObserve.Publish();
}

Task<> SplashView::PlaySE() {
    co_await Delay(100ms);
    m_Deps.audio.PlaySE(SoundNameKeys::seSplash);
}

void SplashView::Skip() {
    // Set by Close and not cleared by Open, so a view that has begun to close ignores later skips.
    if (m_DoClose) return;
    m_ForceClose = true;
    m_OnStartObserve.Publish();
}

} // namespace Orlep
