#pragma once

#include "engine/Core/Owner.h"
#include "engine/Services/IRemoteConfigService.h"
#include "game/Data/IRemoteConfig.h"

namespace Engine {
class IAssets;
}

namespace Corvane {
class ILogger;
}

namespace Orlep {

/// Fetches once in a process. The defaults are those of config/remote-defaults.json; while the service is unavailable,
/// a key that is not among them raises std::invalid_argument.
class RemoteConfig : public IRemoteConfig, public Engine::Owner {
public:
    struct Deps {
        Engine::FrameLoop& loop;
        Engine::IAssets& assets;
        Engine::IRemoteConfigService& service;
        Corvane::ILogger& logger;
    };

    explicit RemoteConfig(Deps deps);

    const Engine::ReactiveProperty<bool>& onInitEnd() const override { return m_OnInitEnd; }
    Engine::Task<> Init() override;

    std::string GetString(std::string_view key) const override;
    int GetInt(std::string_view key) const override;

private:
    Engine::Task<bool> Fetch();
    Engine::Task<> Activate();
    const Engine::RemoteValue& DefaultOf(std::string_view key) const;

    Deps m_Deps;
    Engine::RemoteValues m_Defaults;
    bool m_IsAvailable = false;
    Engine::ReactiveProperty<bool> m_OnInitEnd;
};

} // namespace Orlep
