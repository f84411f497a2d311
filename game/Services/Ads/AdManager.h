/*
 * Offers one set of ad calls and event streams, however many adapters stand behind it. Requests go
 * down to the adapters in Deps, and their events come back through the subjects held here. Tick
 * adds the frame's time to the timers, so it must run once per frame. Consent forms are started
 * without being awaited, and CheckFinishConsentForm can be polled for the end of the first one.
 */
#pragma once

#include "engine/Core/Owner.h"
#include "engine/Core/Tickable.h"
#include "game/Services/IAdManager.h"

namespace Engine {
class IConsentService;
}
namespace Corvane {
class ILogger;
}

namespace Orlep {

class IAd;
class IAdPrivileges;

/// Passes every request on to all adapters, or to the first that is ready, and keeps their ads loaded.
class AdManager final : public IAdManager, public Engine::ITickable, public Engine::Owner {
public:
    // The manager keeps references and plain pointers, so everything named here must outlive it.
    struct Deps {
        Engine::FrameLoop& loop;
        // Sorted by preference: when several adapters are ready, the earliest is used.
        std::vector<IAd*> ads;
        Engine::IConsentService& consent;
        const IAdPrivileges& privileges;
        Corvane::ILogger& logger;
    };
    explicit AdManager(Deps deps);

    void Tick() override;

    // Streams come from the manager's own subjects, because ViewInterstitial and ViewRewardMovie
    // also publish a close when no adapter is ready.
    Engine::Stream<> onInterstitialOpen() override { return m_OnInterstitialOpen; }
    Engine::Stream<> onInterstitialClose() override { return m_OnInterstitialClose; }
    Engine::Stream<> onRewardOpen() override { return m_OnRewardOpen; }
    Engine::Stream<> onRewardClose() override { return m_OnRewardClose; }

    bool CheckFinishConsentForm() const override { return m_CheckFinishConcentForm; }
    bool CheckTrackingNotDetermined() const override { return false; }
    void ShowConsentForm() override { RunConsentForm().Forget(); }
    bool CheckConsentRequired() const override;
    bool CheckEnableGdpr() const override;
    void ShowPrivacyOptionsForm() override { RunPrivacyOptionsForm().Forget(); }
    void InitAd() override;
    Engine::Task<> CheckTracking() override;

    void InitBanner() override;
    void EnableViewBanner(bool enable) override;
    void ViewBanner() override;
    void HideBanner(bool hide) override;
    void DestroyBanner() override;

    void InitSelfBanner() override;
    bool EnableViewSelfBanner() const override;
    void ViewSelfBanner() override;
    void DestroySelfBanner() override;

    bool CheckEnableInterstitial() const override;
    void ReserveInterstitial() override;
    void ViewInterstitial() override;

    bool CheckEnableRewardMovie() const override;
    void ReserveRewardMovie(bool reserve) override;
    void ViewRewardMovie(std::function<void()> earned, std::function<void()> fail) override;

private:
    void Follow(IAd& ad);
    Engine::Task<> UpdateConsent();
    Engine::Task<> RunConsentForm();
    Engine::Task<> RunPrivacyOptionsForm();
    void LogConsent() const;
    void TickBanner();
    void ReloadInterstitial();
    void ReloadReward();
    /// Null if there is none.
    IAd* FirstThat(bool (IAd::*isReady)() const) const;

    Deps m_Deps;
    Engine::Subject<> m_OnInterstitialOpen;
    Engine::Subject<> m_OnInterstitialClose;
    Engine::Subject<> m_OnRewardOpen;
    Engine::Subject<> m_OnRewardClose;

    IAd* m_ViewBannerAd = nullptr; ///< The first to have shown a banner. It stays set when that is destroyed.
    // Whether a banner is wanted, not whether one is on screen.
    bool m_EnableBanner = false;
    bool m_Hide = false;
    bool m_CheckFinishConcentForm = false;
    // Seconds spent with banners enabled and not hidden, set back to 0 by each retry.
    float m_BannerUpdateTime = 0;
    // Seconds since the last ReloadInterstitial, whether a timer or an ad event caused it.
    float m_InterstitialUpdateTime = 0;
    float m_RewardUpdateTime = 0;
};

} // namespace Orlep
