#pragma once

#include "engine/Core/Owner.h"
#include "engine/Services/IRemoteConfigService.h"

namespace Engine {
class IAssets;
class ILog;
} // namespace Engine

namespace Platform {

class Network;

/// Fetches from "config/remote.json", an object of integers and texts. A broken file fails the fetch, as an outage
/// would, and is logged as the fault of the game that it is.
class LocalRemoteConfig : public Engine::IRemoteConfigService, public Engine::Owner {
public:
    LocalRemoteConfig(Network& network, const Engine::IAssets& assets, const Engine::IClock& clock, Engine::ILog& log);

    Engine::Task<Engine::DependencyStatus> CheckDependencies() override;
    Engine::Task<> SetDefaults(Engine::RemoteValues defaults) override;
    Engine::Task<> Fetch() override;
    Engine::Task<> Activate() override;

    bool lastFetchSucceeded() const override { return m_LastFetchSucceeded; }
    Engine::UtcTime lastFetchTime() const override { return m_LastFetchTime; }
    std::int64_t GetLong(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;

private:
    Engine::RemoteValue Lookup(std::string_view key) const;

    Network& m_Network;
    const Engine::IAssets& m_Assets;
    const Engine::IClock& m_Clock;
    Engine::ILog& m_Log;
    Engine::RemoteValues m_Defaults;
    Engine::RemoteValues m_Fetched;
    Engine::RemoteValues m_Active;
    bool m_LastFetchSucceeded = false;
    Engine::UtcTime m_LastFetchTime;
};

} // namespace Platform
