/*
 * Adapts one ad network to the IAd interface, with a slot for each full-screen ad and an optional
 * slot for each banner. Most events come straight from the full-screen slots, and two subjects add
 * the case where a view was requested with nothing ready. The client's start is recorded in a
 * state object outside the adapter, so several adapters can use the same client.
 */
#pragma once

#include "game/Services/Ads/AdSlots.h"
#include "game/Services/Ads/IAd.h"

#include <optional>

namespace Orlep {

struct ServiceSdkIds;

/// What all adapters of a process share, since the network's client may be started only once.
struct AdNetworkState {
    // Set when the start begins, not when it has finished.
    bool isInitialized = false;
};

/// The adapter for the engine's advertising network.
class AdNetworkAd final : public IAd, public Engine::Owner {
public:
    // References only, kept for the adapter's whole life, so their targets must outlive it.
    struct Deps {
        Engine::FrameLoop& loop;
        Engine::IAdNetwork& network;
        AdNetworkState& networkState;
        const ServiceSdkIds& ids;
        const Engine::IClock& clock;
        Corvane::ILogger& logger;
    };
    explicit AdNetworkAd(Deps deps);

    Engine::Stream<> onInterstitialOpen() override { return m_Interstitial.onOpened(); }
    Engine::Stream<> onInterstitialClose() override;
    Engine::Stream<> onInterstitialFailed() override { return m_Interstitial.onLoadFailed(); }
    Engine::Stream<> onRewardOpen() override { return m_Reward.onOpened(); }
    Engine::Stream<> onRewardClose() override { return Merge(m_Reward.onClosed(), m_OnNoReward); }
    // Unlike for interstitials, a failed opening is reported here and not as a close.
    Engine::Stream<> onRewardFailed() override { return Merge(m_Reward.onLoadFailed(), m_Reward.onOpenFailed()); }

    void Init() override;

    void InitBanner() override;
    bool TryViewBanner() override;
    void HideBanner(bool hide) override;
    void DestroyBanner() override;
    void ReloadBanner() override;

    void InitSelfBanner() override;
    bool CheckSelfBanner() const override { return m_SelfBanner && m_SelfBanner->isLoaded(); }
    void ViewSelfBanner() override;
    void DestorySelfBanner() override { m_SelfBanner.reset(); }

    bool isInterstitialEnable() const override { return m_Interstitial.CanShow(); }
    // Reserving without an ad is refused, since a reserved slot skips its loads and would stay
    // empty.
    void ReserveInterstitial(bool reserve) override { m_Interstitial.SetReserved(reserve && isInterstitialEnable()); }
    void ViewInterstitial() override;
    void ReloadInterstitial() override { Reload(m_Interstitial); }

    // Stricter than the interstitial check: a video that has reached AdShelfLife no longer counts
    // as ready.
    bool isRewardMovieEnable() const override { return m_Reward.isFresh(); }
    void ReserveRewardMovie(bool reserve) override { m_Reward.SetReserved(reserve && isRewardMovieEnable()); }
    void ViewRewardMovie(std::function<void()> earned, std::function<void()> fail) override;
    void ReloadReward() override { Reload(m_Reward); }

private:
    Engine::Task<> Start();
    Engine::Task<> StartNetwork();
    void Reload(FullScreenAdSlot& slot) const;

    Deps m_Deps;
    bool m_IsInitialized = false;

    FullScreenAdSlot m_Interstitial;
    FullScreenAdSlot m_Reward;
    // Both callbacks stay until the next ViewRewardMovie that finds a video ready replaces them.
    std::function<void()> m_RewardEarned;
    std::function<void()> m_RewardFail;
    Engine::Subject<> m_OnNoInterstitial;
    Engine::Subject<> m_OnNoReward;

    std::optional<BannerSlot> m_Banner;
    std::optional<BannerSlot> m_SelfBanner;
    // Time of the last InitBanner that went ahead, or of the network's start; it is taken when
    // loading is requested, not when it ends.
    Engine::LocalTime m_BannerLoadedTime;
};

} // namespace Orlep
