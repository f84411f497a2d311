/*
 * Fans each call out to the adapters in list order: their start, the pauses of the application and
 * the events. An event reaches the adapters first and is then written to the log, with its
 * parameters flattened into one line. The adapters are held as bare pointers, so they must outlive
 * the manager.
 */
#include "game/Services/Analytics/AnalyticsManager.h"

#include "engine/Services/IApplication.h"
#include "framework/Common/ILogger.h"
#include "game/Services/Analytics/IAnalytics.h"

namespace Orlep {

using namespace Engine;

namespace {

// The visit formats whichever type the value holds. The parameters result and moves_left with the
// texts "win" and "3" become "result=win, moves_left=3"; an empty list gives an empty text.
std::string Describe(const EventParameters& parameters) {
    std::vector<std::string> pairs;
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { pairs.push_back(Format("{0}={1}", parameter.name, value)); },
                   parameter.value);
    return Join(pairs, ", ");
}

} // namespace

AnalyticsManager::AnalyticsManager(FrameLoop& loop, std::vector<IAnalytics*> analyticsList, IApplication& application,
                                   Corvane::ILogger& logger)
    : Owner(loop), m_AnalyticsList(std::move(analyticsList)), m_Logger(logger) {
    Listen(application.onPause(), [this](bool pauseStatus) {
        for (IAnalytics* analytics : m_AnalyticsList) analytics->NotifyPause(pauseStatus);
    });
}

Task<> AnalyticsManager::Init() {
    std::vector<Task<>> starts;
    starts.reserve(m_AnalyticsList.size());
    // Each Init is called before the joint wait begins, so no adapter's call has to wait for the
    // task of the one before it.
    for (IAnalytics* analytics : m_AnalyticsList) starts.push_back(analytics->Init());
    return WhenAll(std::move(starts));
}

void AnalyticsManager::SendEvent(const std::string& eventName) {
    for (IAnalytics* analytics : m_AnalyticsList) analytics->SendStringEvent(eventName, {});
    m_Logger.Log("AnalyticsManager Send Event : " + eventName);
}

void AnalyticsManager::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    for (IAnalytics* analytics : m_AnalyticsList) analytics->SendStringEvent(eventName, parameters);
    m_Logger.Log("AnalyticsManager Send Event : " + eventName + "\nParams: " + Describe(parameters));
}

} // namespace Orlep
