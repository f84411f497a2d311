/*
 * Derives the consent status from two things: whether an answer is stored in the preferences, and
 * whether an update has succeeded in this run. Without a stored answer, Update has to succeed
 * before ShowFormIfRequired shows anything.
 */
#include "platform/Local/LocalConsent.h"

#include "engine/Services/IPreferences.h"
#include "platform/Local/IAdDisplay.h"
#include "platform/Local/Network.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view ConsentPreference = "AdConsent";

} // namespace

LocalConsent::LocalConsent(Network& network, IPreferences& preferences, IAdDisplay& display)
    : Owner(network.loop()), m_Network(network), m_Preferences(preferences), m_Display(display) {}

Task<> LocalConsent::Update(ConsentRequest /*request*/) {
    co_await m_Network.Request(Fault::ConsentUpdate, "The consent update");
    m_Updated = true;
}

Task<> LocalConsent::ShowFormIfRequired() {
    if (status() == ConsentStatus::Required) co_await ShowPrivacyOptionsForm();
}

Task<> LocalConsent::ShowPrivacyOptionsForm() {
    co_await m_Network.Request(Fault::ConsentForm, "Loading the consent form");
    const AdConsent consent = co_await m_Display.ShowConsentForm();
    // Reached only after the form has closed; a failed request leaves any earlier answer in place.
    m_Preferences.SetInt(ConsentPreference, static_cast<int>(consent));
}

ConsentStatus LocalConsent::status() const {
    // A stored answer counts even before Update, or when it fails.
    if (m_Preferences.HasKey(ConsentPreference)) return ConsentStatus::Obtained;
    return m_Updated ? ConsentStatus::Required : ConsentStatus::Unknown;
}

} // namespace Platform
