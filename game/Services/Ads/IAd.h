#pragma once

#include "engine/Core/Stream.h"

#include <functional>

namespace Orlep {

/// One advertising network as the manager uses it. It keeps at most one ad of each kind.
class IAd {
public:
    virtual ~IAd() = default;

    virtual Engine::Stream<> onInterstitialOpen() = 0;
    /// It closed, failed to open, or there was none to show.
    virtual Engine::Stream<> onInterstitialClose() = 0;
    /// It failed to load.
    virtual Engine::Stream<> onInterstitialFailed() = 0;
    virtual Engine::Stream<> onRewardOpen() = 0;
    /// It closed, or there was none to show.
    virtual Engine::Stream<> onRewardClose() = 0;
    /// It failed to load or to open.
    virtual Engine::Stream<> onRewardFailed() = 0;

    /// Starts the network once, then loads an interstitial and a video. Until then nothing is loaded.
    virtual void Init() = 0;

    /// Loads a new bottom banner, hidden.
    virtual void InitBanner() = 0;
    /// Shows the banner if it has loaded, and otherwise starts again with a new one.
    virtual bool TryViewBanner() = 0;
    virtual void HideBanner(bool hide) = 0;
    virtual void DestroyBanner() = 0;
    /// Replaces a stale banner.
    virtual void ReloadBanner() = 0;

    virtual void InitSelfBanner() = 0;
    virtual bool CheckSelfBanner() const = 0;
    virtual void ViewSelfBanner() = 0;
    virtual void DestorySelfBanner() = 0;

    virtual bool isInterstitialEnable() const = 0;
    virtual void ReserveInterstitial(bool reserve) = 0;
    virtual void ViewInterstitial() = 0;
    /// Loads a new one after a short wait, if the present one is missing, used or stale.
    virtual void ReloadInterstitial() = 0;

    /// Unlike an interstitial, a stale video is not offered.
    virtual bool isRewardMovieEnable() const = 0;
    virtual void ReserveRewardMovie(bool reserve) = 0;
    virtual void ViewRewardMovie(std::function<void()> earned, std::function<void()> fail) = 0;
    virtual void ReloadReward() = 0;
};

} // namespace Orlep
