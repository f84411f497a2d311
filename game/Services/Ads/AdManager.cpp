/*
 * Spreads ad requests over a list of adapters and gathers their events into one set of streams.
 * Construction subscribes to the adapters and then asks for consent, and that task initialises
 * them only if ads may be requested. From then on Tick retries banners and renews full-screen ads
 * on timers, and the close or failure of an ad renews them as well. Where a single adapter has to
 * act, the first ready one in the list is taken.
 */
#include "game/Services/Ads/AdManager.h"

#include "engine/Core/Format.h"
#include "engine/Services/IConsentService.h"
#include "framework/Common/ILogger.h"
#include "game/Services/Ads/IAd.h"
#include "game/Services/IAdPrivileges.h"

#include <algorithm>

namespace Orlep {

using namespace Engine;

namespace {

// AdNetworkAd restarts a banner that is still loading when it is asked to show it, so this gap has
// to leave time for a load to finish.
constexpr float BannerRetrySeconds = 30;
constexpr float ReloadSeconds = 60;

} // namespace

AdManager::AdManager(Deps deps) : Owner(deps.loop), m_Deps(std::move(deps)) {
    // Listening starts before the consent task, which may initialise the adapters, so their first
    // events are not missed.
    for (IAd* ad : m_Deps.ads) Follow(*ad);
    UpdateConsent().Forget();
}

void AdManager::Follow(IAd& ad) {
    Listen(ad.onInterstitialOpen(), [this] {
        m_Deps.logger.Log("OnInterstitialOpen");
        m_OnInterstitialOpen.Publish();
    });
    Listen(ad.onInterstitialClose(), [this] {
        m_Deps.logger.Log("OnInterstitialClose");
        m_OnInterstitialClose.Publish();
        // Asks all adapters, not just the one whose ad closed. AdNetworkAd ignores the call while
        // its own ad is fresh.
        ReloadInterstitial();
    });
    Listen(ad.onInterstitialFailed(), [this] {
        m_Deps.logger.Log("OnInterstitialFailed");
        ReloadInterstitial();
    });
    Listen(ad.onRewardOpen(), [this] { m_OnRewardOpen.Publish(); });
    // A failure is passed on as a close, so a listener waiting for the end of a video is released
    // either way.
    Listen(Merge(ad.onRewardClose(), ad.onRewardFailed()), [this] {
        m_OnRewardClose.Publish();
        ReloadReward();
    });
}

IAd* AdManager::FirstThat(bool (IAd::*isReady)() const) const {
    // The member is called through each pointer, so the list must hold no null. Its order decides
    // which adapter is preferred.
    const auto found = std::ranges::find_if(m_Deps.ads, isReady);
    return found == m_Deps.ads.end() ? nullptr : *found;
}

void AdManager::Tick() {
    TickBanner();
    m_InterstitialUpdateTime += loop().deltaTime();
    // The reload sets the timer back to 0, also when an ad event caused it, so the 60 seconds run
    // from the latest reload of either kind.
    if (m_InterstitialUpdateTime > ReloadSeconds) ReloadInterstitial();
    m_RewardUpdateTime += loop().deltaTime();
    if (m_RewardUpdateTime > ReloadSeconds) ReloadReward();
}

// Consent

Task<> AdManager::UpdateConsent() {
    try {
        co_await m_Deps.consent.Update({.underAgeOfConsent = false, .testDevices = {}});
    } catch (const ServiceError& error) {
        m_Deps.logger.Log(
            Format("ConsentError : {0}, Message: {1}, errorCode: {2}", "ServiceError", error.what(), error.code()));
        co_return;
    }
    LogConsent();
    if (m_Deps.consent.canRequestAds()) InitAd();
}

Task<> AdManager::RunConsentForm() {
    // The title waits for this flag, so it is set however the form ends.
    const ScopeGuard finished([this] { m_CheckFinishConcentForm = true; });
    try {
        co_await m_Deps.consent.ShowFormIfRequired();
        LogConsent();
    } catch (const ServiceError& error) {
        m_Deps.logger.Log(Format("FormError : {0}", error.what()));
    }
}

Task<> AdManager::RunPrivacyOptionsForm() {
    try {
        co_await m_Deps.consent.ShowPrivacyOptionsForm();
    } catch (const ServiceError& error) {
        m_Deps.logger.Log(Format("Error showing privacy options form with error: {0}", error.what()));
    }
}

void AdManager::LogConsent() const {
    m_Deps.logger.Log(Format("ConsentStatus : {0}", ToString(m_Deps.consent.status())));
    m_Deps.logger.Log(Format("CanRequestAds : {0}", m_Deps.consent.canRequestAds()));
}

bool AdManager::CheckConsentRequired() const {
    return m_Deps.consent.status() == ConsentStatus::Required;
}

bool AdManager::CheckEnableGdpr() const {
    return m_Deps.consent.isPrivacyOptionsRequired();
}

void AdManager::InitAd() {
    // UpdateConsent may have come here already. AdNetworkAd acts on its first Init only, so a
    // repeated call does not start it twice.
    for (IAd* ad : m_Deps.ads) ad->Init();
}

Task<> AdManager::CheckTracking() {
    // No identifier is asked for: the task waits one frame and logs fixed values.
    co_await NextFrame();
    m_Deps.logger.Log(Format("AdvertisingId {0}   {1}   {2}", "", false, "This device has no advertising identifier"));
}

// Banners

void AdManager::TickBanner() {
    if (!m_EnableBanner) return;
    if (m_Deps.privileges.isAdFree()) {
        // Clears m_EnableBanner too, so the banners are destroyed once and not again on every
        // frame.
        EnableViewBanner(false);
        return;
    }
    if (m_Hide) return;

    m_BannerUpdateTime += loop().deltaTime();
    // Retries end with the first banner shown, because m_ViewBannerAd is not reset. While banners
    // are hidden the time above stands still.
    if (!m_ViewBannerAd && m_BannerUpdateTime > BannerRetrySeconds) {
        m_BannerUpdateTime = 0;
        ViewBanner();
    }
}

void AdManager::InitBanner() {
    for (IAd* ad : m_Deps.ads) ad->InitBanner();
}

void AdManager::EnableViewBanner(bool enable) {
    // An ad-free player turns any request to enable into a removal.
    m_EnableBanner = enable && !m_Deps.privileges.isAdFree();
    if (m_EnableBanner)
        ViewBanner();
    else
        DestroyBanner();
}

void AdManager::ViewBanner() {
    for (IAd* ad : m_Deps.ads) {
        // When AdNetworkAd has no loaded banner, it starts to load one and returns false. The next
        // adapter then gets its chance, and TickBanner comes back later.
        if (ad->TryViewBanner()) {
            m_ViewBannerAd = ad;
            return;
        }
    }
}

void AdManager::HideBanner(bool hide) {
    // Kept here as well as passed on, since it also stops the retries in TickBanner.
    m_Hide = hide;
    for (IAd* ad : m_Deps.ads) ad->HideBanner(hide);
}

void AdManager::DestroyBanner() {
    for (IAd* ad : m_Deps.ads) ad->DestroyBanner();
}

void AdManager::InitSelfBanner() {
    for (IAd* ad : m_Deps.ads) ad->InitSelfBanner();
}

bool AdManager::EnableViewSelfBanner() const {
    return FirstThat(&IAd::CheckSelfBanner) != nullptr;
}

void AdManager::ViewSelfBanner() {
    if (IAd* ad = FirstThat(&IAd::CheckSelfBanner)) ad->ViewSelfBanner();
}

void AdManager::DestroySelfBanner() {
    for (IAd* ad : m_Deps.ads) ad->DestorySelfBanner();
}

// Interstitials

bool AdManager::CheckEnableInterstitial() const {
    return !m_Deps.privileges.isAdFree() && FirstThat(&IAd::isInterstitialEnable);
}

void AdManager::ReserveInterstitial() {
    // AdNetworkAd accepts the reservation only while its ad can be shown. A later Load then leaves
    // the reserved ad in place.
    for (IAd* ad : m_Deps.ads) ad->ReserveInterstitial(true);
}

void AdManager::ViewInterstitial() {
    if (IAd* ready = FirstThat(&IAd::isInterstitialEnable)) {
        ready->ViewInterstitial();
        return;
    }
    m_Deps.logger.Log("ViewInterstitial Failed");
    for (IAd* ad : m_Deps.ads) ad->ReserveInterstitial(false);
    // No ad is going to close, so the close is published here to let waiting listeners go on. It
    // does not come from an adapter, so it triggers no reload.
    m_OnInterstitialClose.Publish();
}

void AdManager::ReloadInterstitial() {
    for (IAd* ad : m_Deps.ads) ad->ReloadInterstitial();
    m_InterstitialUpdateTime = 0;
}

// Rewarded videos

bool AdManager::CheckEnableRewardMovie() const {
    return FirstThat(&IAd::isRewardMovieEnable) != nullptr;
}

void AdManager::ReserveRewardMovie(bool reserve) {
    for (IAd* ad : m_Deps.ads) ad->ReserveRewardMovie(reserve);
}

void AdManager::ViewRewardMovie(std::function<void()> earned, std::function<void()> fail) {
    if (IAd* ready = FirstThat(&IAd::isRewardMovieEnable)) {
        ready->ViewRewardMovie(std::move(earned), std::move(fail));
        return;
    }
    m_Deps.logger.Log("ViewRewardMovie Failed");
    // As with interstitials, listeners that wait for the close are released although no video ran.
    m_OnRewardClose.Publish();
}

void AdManager::ReloadReward() {
    for (IAd* ad : m_Deps.ads) ad->ReloadReward();
    m_RewardUpdateTime = 0;
}

} // namespace Orlep
