/*
 * Moves values through stages: Fetch reads them from the assets into m_Fetched, Activate copies
 * them to m_Active, and a lookup tries m_Active before m_Defaults. Fetched values therefore have
 * no effect until Activate has run.
 */
#include "platform/Local/LocalRemoteConfig.h"

#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Core/Log.h"
#include "engine/Services/IAssets.h"
#include "platform/Local/Network.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view ValuesFile = "config/remote.json";

RemoteValues ReadValues(const IAssets& assets, ILog& log) {
    // Follows the reading, so that an error names the key it occurred at, or just the file if no
    // key was reached.
    std::string place(ValuesFile);
    try {
        RemoteValues values;
        const Json file = Json::Parse(assets.Read(ValuesFile));
        for (const auto& [key, value] : file.members()) {
            place = Format("{0}: \"{1}\"", ValuesFile, key);
            values[key] = value.isString() ? RemoteValue(value.asString()) : RemoteValue(value.asInt64());
        }
        return values;
    } catch (const std::runtime_error& error) {
        const std::string message = Format("{0}: {1}", place, error.what());
        log.Error(message);
        // Callers of Fetch thus see the same type of error as for a failed request.
        throw ServiceError(ServiceError::Internal, message);
    }
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig(Network& network, const IAssets& assets, const IClock& clock, ILog& log)
    : Owner(network.loop()), m_Network(network), m_Assets(assets), m_Clock(clock), m_Log(log) {}

Task<DependencyStatus> LocalRemoteConfig::CheckDependencies() {
    return m_Network.CheckDependencies(Fault::RemoteConfigStart);
}

Task<> LocalRemoteConfig::SetDefaults(RemoteValues defaults) {
    // Replaces the earlier defaults as a whole; the two sets are not merged.
    m_Defaults = std::move(defaults);
    return {};
}

Task<> LocalRemoteConfig::Fetch() {
    // Cleared first, so it stays false while the request runs and if anything below throws. The
    // earlier values and the time of the last success then remain.
    m_LastFetchSucceeded = false;
    co_await m_Network.Request(Fault::RemoteConfigFetch, "Fetching the remote configuration");
    m_Fetched = ReadValues(m_Assets, m_Log);
    m_LastFetchSucceeded = true;
    m_LastFetchTime = m_Clock.UtcNow();
}

Task<> LocalRemoteConfig::Activate() {
    co_await NextFrame();
    // Before any successful fetch this copies an empty set, and lookups fall through to the
    // defaults.
    m_Active = m_Fetched;
}

std::int64_t LocalRemoteConfig::GetLong(std::string_view key) const {
    // Goes through text: an integer 5 becomes "5" and then 5 again, and a text "12" reads as 12.
    // An unknown key gives an empty text and so 0.
    return ParseInt64(GetString(key)).value_or(0);
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    return std::visit([](const auto& value) { return Format("{0}", value); }, Lookup(key));
}

RemoteValue LocalRemoteConfig::Lookup(std::string_view key) const {
    for (const RemoteValues* values : {&m_Active, &m_Defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return std::string();
}

} // namespace Platform
