#pragma once

#include "engine/Services/IAdNetwork.h"

namespace Platform {

enum class AdConsent { Personalised = 1, General = 2 };

/// What the player sees of the stand-ins for consent and advertising. Each task ends when its screen has closed.
class IAdDisplay {
public:
    virtual ~IAdDisplay() = default;

    virtual Engine::Task<AdConsent> ShowConsentForm() = 0;
    virtual Engine::Task<> ShowInterstitial() = 0;

    /// Whether the clip was watched to its end.
    virtual Engine::Task<bool> ShowRewardedClip() = 0;

    virtual void SetBannerVisible(Engine::BannerPosition position, bool visible) = 0;

    /// While a form or an ad fills the screen, the back key does not reach the game.
    virtual bool coversScreen() const = 0;
};

} // namespace Platform
