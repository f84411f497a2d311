#pragma once

#include "engine/Core/Owner.h"
#include "game/Services/IAnalyticsManager.h"

namespace Engine {
class IApplication;
}
namespace Corvane {
class ILogger;
}

namespace Orlep {

class IAnalytics;

/// Passes events and pauses on to every adapter, in the order of their registration.
class AnalyticsManager final : public IAnalyticsManager, public Engine::Owner {
public:
    AnalyticsManager(Engine::FrameLoop& loop, std::vector<IAnalytics*> analyticsList, Engine::IApplication& application,
                     Corvane::ILogger& logger);

    Engine::Task<> Init() override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const EventParameters& parameters) override;

private:
    std::vector<IAnalytics*> m_AnalyticsList;
    Corvane::ILogger& m_Logger;
};

} // namespace Orlep
