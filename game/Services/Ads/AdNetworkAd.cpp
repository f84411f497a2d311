/*
 * Drives the ads of one network: an interstitial, a rewarded video and two banners. Init has to
 * come first, since reloads and banner creation do nothing before it; it starts the shared client
 * if needed and then loads both full-screen ads. Those live in slots that are reused from ad to
 * ad, while a banner slot is dropped and built anew. A request to view a full-screen ad that is
 * not ready still publishes an event, which reaches listeners as a close.
 */
#include "game/Services/Ads/AdNetworkAd.h"

#include "engine/Core/Format.h"
#include "framework/Common/ILogger.h"
#include "game/Data/ServiceSdkIds.h"

namespace Orlep {

using namespace Engine;

AdNetworkAd::AdNetworkAd(Deps deps)
    : Owner(deps.loop),
      m_Deps(deps),
      m_Interstitial(deps.loop, deps.network, deps.clock, deps.logger,
                     {FullScreenAdKind::Interstitial, deps.ids.interstitialAdId}),
      m_Reward(deps.loop, deps.network, deps.clock, deps.logger, {FullScreenAdKind::Rewarded, deps.ids.rewardAdId}),
      m_BannerLoadedTime(deps.clock.Now()) {
    Listen(m_Reward.onReward(), [this](bool isEarned) {
        // The flag picks the callback from the latest ViewRewardMovie, and an empty one is
        // skipped.
        if (const auto& report = isEarned ? m_RewardEarned : m_RewardFail) report();
    });
}

Stream<> AdNetworkAd::onInterstitialClose() {
    // An ad that fails to open, or is missing, counts as closed. A failed load does not; it goes
    // to onInterstitialFailed.
    return Merge(m_Interstitial.onClosed(), m_Interstitial.onOpenFailed(), m_OnNoInterstitial);
}

void AdNetworkAd::Init() {
    m_Deps.logger.Log(Format("initializeStatus : m_IsInitialized = {0}, s_IsInitialized = {1}", m_IsInitialized,
                             m_Deps.networkState.isInitialized));
    if (std::exchange(m_IsInitialized, true)) return;
    m_Deps.logger.Log("The ad network adapter initialises.");
    Start().Forget();
}

Task<> AdNetworkAd::Start() {
    // The flag is set before the wait, so another adapter arriving meanwhile does not start the
    // client again but goes straight to its loads.
    if (!std::exchange(m_Deps.networkState.isInitialized, true)) co_await StartNetwork();
    m_Interstitial.Load().Forget();
    m_Reward.Load().Forget();
}

Task<> AdNetworkAd::StartNetwork() {
    const std::vector<MediationAdapterStatus> adapters = co_await m_Deps.network.Initialize();
    m_Deps.logger.Log(Format("The ad network has started with {0} adapters.", adapters.size()));
    m_BannerLoadedTime = m_Deps.clock.Now();
    for (const auto& [name, ready] : adapters)
        m_Deps.logger.Log(Format(ready ? "Adapter:  {0}  is initialized." : "Adapter  {0}  not ready.", name));
}

void AdNetworkAd::Reload(FullScreenAdSlot& slot) const {
    // AdManager comes back here after a failed load, so the pause in LoadLater sets the pace of
    // repeated attempts.
    if (m_IsInitialized && !slot.isFresh()) slot.LoadLater().Forget();
}

void AdNetworkAd::ViewInterstitial() {
    if (!isInterstitialEnable()) {
        m_Deps.logger.Log("Interstitial ad is not ready yet.");
        m_OnNoInterstitial.Publish();
        return;
    }
    m_Deps.logger.Log("Showing interstitial ad.");
    m_Interstitial.Show();
}

void AdNetworkAd::ViewRewardMovie(std::function<void()> earned, std::function<void()> fail) {
    if (!isRewardMovieEnable()) {
        m_OnNoReward.Publish();
        return;
    }
    // Stored before Show, so they are in place whenever the reward is reported.
    m_RewardEarned = std::move(earned);
    m_RewardFail = std::move(fail);
    m_Reward.Show();
}

void AdNetworkAd::InitBanner() {
    if (!m_IsInitialized) return;
    m_Deps.logger.Log("InitBanner");
    m_BannerLoadedTime = m_Deps.clock.Now();
    // Removes the old banner before the new one is created. With emplace alone, CreateBanner would
    // run while the old one still existed.
    DestroyBanner();
    m_Banner.emplace(
        m_Deps.network.CreateBanner(m_Deps.ids.bannerAdId, BannerSize::AdaptiveAnchored, BannerPosition::Bottom),
        m_Deps.logger);
}

bool AdNetworkAd::TryViewBanner() {
    if (!m_Banner || !m_Banner->isLoaded()) {
        m_Deps.logger.Log(m_Banner ? "TryViewBanner Banner not loaded" : "TryViewBanner Banner is null");
        // This also drops a banner that is still loading, so calls in quick succession would keep
        // restarting the load.
        InitBanner();
        return false;
    }
    // A banner hidden through HideBanner still counts as shown, so it is reported as a success and
    // stays hidden.
    if (m_Banner->isShown()) {
        m_Deps.logger.Log("TryViewBanner Banner Is showing");
    } else {
        m_Deps.logger.Log("TryViewBanner Banner show");
        m_Banner->Show();
    }
    return true;
}

void AdNetworkAd::HideBanner(bool hide) {
    if (m_Banner) m_Banner->SetHidden(hide);
}

void AdNetworkAd::DestroyBanner() {
    m_Deps.logger.Log("DestroyBanner");
    m_Banner.reset();
}

void AdNetworkAd::ReloadBanner() {
    // The age runs from the last InitBanner or the start of the network: after 59 minutes nothing
    // happens, from 60 on a new banner is made. That one loads out of sight until TryViewBanner
    // shows it.
    if (m_Deps.clock.Now() - m_BannerLoadedTime >= AdShelfLife) InitBanner();
}

void AdNetworkAd::InitSelfBanner() {
    if (!m_IsInitialized) return;
    m_Deps.logger.Log("Creating self banner view");
    // Dropped before the new one is created, as in InitBanner.
    DestorySelfBanner();
    m_SelfBanner.emplace(
        m_Deps.network.CreateBanner(m_Deps.ids.selfBannerAdId, BannerSize::MediumRectangle, BannerPosition::Center),
        m_Deps.logger);
}

void AdNetworkAd::ViewSelfBanner() {
    if (m_SelfBanner && m_SelfBanner->isLoaded()) m_SelfBanner->Show();
}

} // namespace Orlep
