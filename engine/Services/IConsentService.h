#pragma once

#include "engine/Core/Task.h"
#include "engine/Services/ServiceError.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

constexpr std::string_view ToString(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    default: return "Unknown";
    }
}

struct ConsentRequest {
    bool underAgeOfConsent = false;
    std::vector<std::string> testDevices; ///< Hashed ids of devices that count as being where consent is required.
};

/// The player's consent to advertising. The awaitable operations throw ServiceError when they fail.
class IConsentService {
public:
    virtual ~IConsentService() = default;

    /// Finds out whether consent is required.
    virtual Task<> Update(ConsentRequest request) = 0;

    /// Ends when the form is dismissed, or at once when none is needed.
    virtual Task<> ShowFormIfRequired() = 0;

    /// Lets the player choose again.
    virtual Task<> ShowPrivacyOptionsForm() = 0;

    virtual ConsentStatus status() const = 0;
    virtual bool canRequestAds() const = 0;
    virtual bool isPrivacyOptionsRequired() const = 0;
};

} // namespace Engine
