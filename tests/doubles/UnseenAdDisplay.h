/*
 * Answers ad requests a frame later from a choice set through SetWatchesClips, and records banner
 * positions so that IsBannerVisible can report them.
 */
#pragma once

#include "engine/Core/Owner.h"
#include "platform/Local/IAdDisplay.h"

#include <set>

namespace Platform {

/// Shows nothing, and answers on the next frame as a player would who has made up their mind beforehand.
class UnseenAdDisplay : public IAdDisplay, public Engine::Owner {
public:
    explicit UnseenAdDisplay(Engine::FrameLoop& loop) : Owner(loop) {}

    Engine::Task<AdConsent> ShowConsentForm() override {
        co_await NextFrame();
        co_return AdConsent::General;
    }
    Engine::Task<> ShowInterstitial() override { return NextFrame(); }
    Engine::Task<bool> ShowRewardedClip() override {
        co_await NextFrame();
        // Read after the wait, so a choice changed during that frame still counts.
        co_return m_WatchesClips;
    }
    void SetBannerVisible(Engine::BannerPosition position, bool visible) override {
        // Erasing first serves both cases: hiding a banner that is not shown does nothing, and
        // showing one twice leaves one entry.
        m_Banners.erase(position);
        if (visible) m_Banners.insert(position);
    }

    bool coversScreen() const override { return false; }

    void SetWatchesClips(bool watches) { m_WatchesClips = watches; }
    bool IsBannerVisible(Engine::BannerPosition position) const { return m_Banners.contains(position); }

private:
    bool m_WatchesClips = true;
    std::set<Engine::BannerPosition> m_Banners;
};

} // namespace Platform
