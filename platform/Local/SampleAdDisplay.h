#pragma once

#include "engine/Core/Owner.h"
#include "engine/Scene/Node.h"
#include "platform/Local/IAdDisplay.h"

namespace Platform {

/// Draws the consent form and sample advertisements, on a canvas of its own that lies in front of the game and
/// outlives its scenes. The layouts are in assets/layouts/SampleAds/.
class SampleAdDisplay final : public IAdDisplay, public Engine::Owner {
public:
    SampleAdDisplay(Engine::FrameLoop& loop, Engine::World& world);

    Engine::Task<AdConsent> ShowConsentForm() override;
    Engine::Task<> ShowInterstitial() override;
    Engine::Task<bool> ShowRewardedClip() override;
    void SetBannerVisible(Engine::BannerPosition position, bool visible) override;
    bool coversScreen() const override { return m_OpenScreens > 0; }

private:
    template <class Screen>
    auto Show(std::string_view layout) -> decltype(std::declval<Screen&>().Run());

    Engine::World& m_World;
    Engine::Handle<Engine::Node> m_Canvas;
    int m_OpenScreens = 0;
};

} // namespace Platform
