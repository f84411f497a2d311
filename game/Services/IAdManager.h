#pragma once

#include "engine/Core/Stream.h"
#include "engine/Core/Task.h"

#include <functional>

namespace Orlep {

/// Consent, banners, interstitials and rewarded videos, for the whole life of the app. Screens show the last two
/// through IInterstitialChecker and RewardedVideo.
class IAdManager {
public:
    virtual ~IAdManager() = default;

    virtual Engine::Stream<> onInterstitialOpen() = 0;
    /// Also when it failed to open, and inside ViewInterstitial when none was ready.
    virtual Engine::Stream<> onInterstitialClose() = 0;
    virtual Engine::Stream<> onRewardOpen() = 0;
    /// Also when a video failed to load or to open, and inside ViewRewardMovie when none was ready.
    virtual Engine::Stream<> onRewardClose() = 0;

    /// Whether ShowConsentForm has run its course, with a form, without one or with an error.
    virtual bool CheckFinishConsentForm() const = 0;
    virtual bool CheckTrackingNotDetermined() const = 0;
    /// Shows the form only if consent is still required.
    virtual void ShowConsentForm() = 0;
    virtual bool CheckConsentRequired() const = 0;
    /// Whether the settings must offer the privacy options.
    virtual bool CheckEnableGdpr() const = 0;
    virtual void ShowPrivacyOptionsForm() = 0;
    /// Nothing loads before this. A second call does no harm.
    virtual void InitAd() = 0;
    virtual Engine::Task<> CheckTracking() = 0;

    // The banner along the bottom edge.
    virtual void InitBanner() = 0;
    /// An enabled banner is tried again until it has shown once. An ad-free player gets none.
    virtual void EnableViewBanner(bool enable) = 0;
    virtual void ViewBanner() = 0;
    virtual void HideBanner(bool hide) = 0;
    virtual void DestroyBanner() = 0;

    // The banner in the middle of the screen.
    virtual void InitSelfBanner() = 0;
    /// Whether one has loaded.
    virtual bool EnableViewSelfBanner() const = 0;
    virtual void ViewSelfBanner() = 0;
    virtual void DestroySelfBanner() = 0;

    /// Whether one is ready and the player is not ad-free.
    virtual bool CheckEnableInterstitial() const = 0;
    /// A reserved ad is not replaced by a reload.
    virtual void ReserveInterstitial() = 0;
    virtual void ViewInterstitial() = 0;

    virtual bool CheckEnableRewardMovie() const = 0;
    virtual void ReserveRewardMovie(bool reserve) = 0;
    /// One of the two is called before onRewardClose, unless no video could be shown. They may outlive the caller.
    virtual void ViewRewardMovie(std::function<void()> earned, std::function<void()> fail) = 0;
};

} // namespace Orlep
