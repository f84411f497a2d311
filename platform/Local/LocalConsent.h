#pragma once

#include "engine/Core/Owner.h"
#include "engine/Services/IConsentService.h"

namespace Engine {
class IPreferences;
}

namespace Platform {

class IAdDisplay;
class Network;

/// Asks every player once and keeps the answer in the preferences. Either answer lets ads be requested.
class LocalConsent : public Engine::IConsentService, public Engine::Owner {
public:
    LocalConsent(Network& network, Engine::IPreferences& preferences, IAdDisplay& display);

    Engine::Task<> Update(Engine::ConsentRequest request) override;
    Engine::Task<> ShowFormIfRequired() override;
    Engine::Task<> ShowPrivacyOptionsForm() override;

    Engine::ConsentStatus status() const override;
    bool canRequestAds() const override { return status() == Engine::ConsentStatus::Obtained; }
    bool isPrivacyOptionsRequired() const override { return status() != Engine::ConsentStatus::Unknown; }

private:
    Network& m_Network;
    Engine::IPreferences& m_Preferences;
    IAdDisplay& m_Display;
    bool m_Updated = false;
};

} // namespace Platform
