/*
 * Check lowers a randomly drawn count, and once it is at 0 and an advertisement can be shown, it
 * draws the next count and starts Show, which it does not wait for. Show plays the pre-roll, then
 * the advertisement with the game's sound paused, then closes the pre-roll. m_IsShowing keeps a
 * second run from starting meanwhile.
 */
#include "game/Screens/Common/Interstitial/Interstitial.h"

#include "game/Data/IRemoteConfig.h"
#include "game/Screens/Common/AdAudio.h"
#include "game/Screens/Common/Interstitial/InterstitialPresenter.h"
#include "game/Services/IAdManager.h"
#include "game/Services/IAdPrivileges.h"

#include <algorithm>
#include <limits>

namespace Orlep {

Interstitial::Interstitial(Deps deps) : Owner(deps.loop), m_Deps(deps) {
    DrawCounter();
    // The count drawn from the defaults serves until the remote values are ready; the new draw
    // then replaces it, whatever had been counted down.
    m_Ready = m_Deps.remoteConfig.WhenReady([this] {
        m_CounterMax = m_Deps.remoteConfig.GetInt("AD_INTERSTITIAL_INTERVAL_COUNT_MAX");
        m_CounterMin = m_Deps.remoteConfig.GetInt("AD_INTERSTITIAL_INTERVAL_COUNT_MIN");
        DrawCounter();
    });
}

void Interstitial::DrawCounter() {
    // The cap keeps max + 1 from overflowing. With the defaults the call is Range(3, 6).
    const int max = std::min(m_CounterMax, std::numeric_limits<int>::max() - 1);
    m_Counter = m_Deps.random.Range(m_CounterMin, max + 1);
}

void Interstitial::Check(int subCounter) {
    if (m_Deps.privileges.isAdFree()) return;

    // A count that has run out stays at 0 until an advertisement can be shown.
    m_Counter = std::max(m_Counter - subCounter, 0);
    if (m_Counter > 0 || m_IsShowing || !m_Deps.ads.CheckEnableInterstitial()) return;
    DrawCounter();
    Show().Forget();
}

Task<> Interstitial::Show() {
    m_IsShowing = true;
    // Lowers the flag however the coroutine ends, by an exception too; left up, it would block
    // every later showing.
    const ScopeGuard shown([this] { m_IsShowing = false; });
    m_Deps.ads.ReserveInterstitial();
    co_await m_Deps.presenter.Open();
    co_await NextEvent(m_Deps.presenter.onPlay());

    m_Deps.audio.Pause();
    m_Deps.audio.player.StopAllSENoLoop();
    // Listen first: when the advertisement has gone meanwhile, the close comes inside the request.
    const Task<> closed = NextEvent(m_Deps.ads.onInterstitialClose());
    m_Deps.ads.ViewInterstitial();
    co_await closed;

    m_Deps.audio.Resume();
    co_await m_Deps.presenter.Close();
}

} // namespace Orlep
