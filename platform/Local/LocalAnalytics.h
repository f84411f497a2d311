/*
 * Declares one object that plays both the analytics and the attribution service, so the events of
 * both share a journal in the order of the calls.
 */
#pragma once

#include "engine/Services/IAnalyticsService.h"
#include "engine/Services/IAttributionService.h"

namespace Platform {

class Journal;
class Network;

/// Writes the events of both services to "analytics.jsonl", and sends nothing anywhere.
class LocalAnalytics : public Engine::IAnalyticsService, public Engine::IAttributionService {
public:
    // Both are kept by reference and must outlive this object.
    LocalAnalytics(Network& network, Journal& journal) : m_Network(network), m_Journal(journal) {}

    Engine::Task<Engine::DependencyStatus> CheckDependencies() override;
    void LogEvent(std::string_view name, const std::vector<Engine::AnalyticsParameter>& parameters = {}) override;

    void Connect(std::string_view serviceKey) override;
    void SendEvent(std::string_view name) override;

private:
    Network& m_Network;
    Journal& m_Journal;
};

} // namespace Platform
