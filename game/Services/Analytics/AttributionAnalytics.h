#pragma once

#include "engine/Core/Owner.h"
#include "game/Services/Analytics/IAnalytics.h"

namespace Engine {
class IAttributionService;
class IDevice;
} // namespace Engine
namespace Corvane {
class ILogger;
}

namespace Orlep {

class IRemoteConfig;
struct ServiceSdkIds;

/// Tells the attribution service of the late stage milestones of players whose device is set to Japanese.
/// The remote switch governs only the connection, not the events.
class AttributionAnalytics final : public IAnalytics, public Engine::Owner {
public:
    struct Deps {
        Engine::FrameLoop& loop;
        Engine::IAttributionService& attribution;
        Engine::IAnalyticsService& analytics;
        const Engine::IDevice& device;
        const IRemoteConfig& remoteConfig;
        const ServiceSdkIds& ids;
        Corvane::ILogger& logger;
    };
    explicit AttributionAnalytics(Deps deps);

    void NotifyPause(bool pauseStatus) override;
    Engine::Task<> Init() override;
    void SendStringEvent(const std::string& eventName, const EventParameters& parameters) override;

private:
    void ReadSwitchAndConnect();
    void Connect() const;

    Deps m_Deps;
    bool m_Enable = true;
    bool m_Inited = false;
    bool m_CheckedRemoteConfig = false;
    Engine::Subscription m_Ready;
};

} // namespace Orlep
