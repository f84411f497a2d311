#pragma once

#include "engine/Core/Time.h"
#include "engine/Services/IHostedService.h"
#include "engine/Services/ServiceError.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Engine {

using RemoteValue = std::variant<std::int64_t, std::string>;
using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

/// Tuning values that can change without a new build. A key answers with its fetched and activated value, else with
/// its default, else with 0 or the empty text.
class IRemoteConfigService : public IHostedService {
public:
    virtual Task<> SetDefaults(RemoteValues defaults) = 0;

    /// Always asks the service. Throws ServiceError when it cannot be reached or its answer cannot be read.
    virtual Task<> Fetch() = 0;

    /// Puts the values of the last fetch into use.
    virtual Task<> Activate() = 0;

    virtual bool lastFetchSucceeded() const = 0;
    virtual UtcTime lastFetchTime() const = 0;

    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
};

} // namespace Engine
