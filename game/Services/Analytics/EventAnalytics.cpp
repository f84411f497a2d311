/*
 * Starts the analytics service after its dependencies have been checked, and only then has
 * uncaught exceptions reported as fatal.
 */
#include "game/Services/Analytics/EventAnalytics.h"

#include "engine/Services/ICrashReporter.h"
#include "framework/Common/ILogger.h"

namespace Orlep {

Engine::Task<> EventAnalytics::Init() {
    if (m_IsStarted) {
        m_Deps.logger.Log("Analytics is already initialised.");
        co_return;
    }
    const Engine::DependencyStatus status = co_await m_Deps.service.CheckDependencies();
    if (status != Engine::DependencyStatus::Available) {
        m_Deps.logger.Log(Engine::Format("Could not resolve all analytics dependencies: {0}", ToString(status)));
        co_return;
    }
    m_Deps.logger.Log("Analytics is available.");
    // Set only after a successful check, so an Init that failed can be repeated, while one after a
    // success returns early.
    m_IsStarted = true;
    m_Deps.crashReporter.SetReportUncaughtExceptionsAsFatal(true);
}

} // namespace Orlep
