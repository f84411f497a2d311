/*
 * Declares the adapter that passes events straight to the analytics service with their parameters
 * unchanged. Init affects only the crash reporting and the started flag, and sending does not look
 * at that flag.
 */
#pragma once

#include "engine/Core/Owner.h"
#include "game/Services/Analytics/IAnalytics.h"

namespace Engine {
class ICrashReporter;
}
namespace Corvane {
class ILogger;
}

namespace Orlep {

/// Hands every event to the analytics service, whether or not that has started.
class EventAnalytics final : public IAnalytics, public Engine::Owner {
public:
    struct Deps {
        Engine::FrameLoop& loop;
        Engine::IAnalyticsService& service;
        Engine::ICrashReporter& crashReporter;
        Corvane::ILogger& logger;
    };
    explicit EventAnalytics(Deps deps) : Owner(deps.loop), m_Deps(deps) {}

    // Nothing here depends on being in the foreground.
    void NotifyPause(bool) override {}
    Engine::Task<> Init() override;
    void SendStringEvent(const std::string& eventName, const EventParameters& parameters) override {
        m_Deps.service.LogEvent(eventName, parameters);
    }

private:
    Deps m_Deps;
    // Keeps a later Init, such as that of the next scene, from repeating the dependency check.
    bool m_IsStarted = false;
};

} // namespace Orlep
