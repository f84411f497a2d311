/*
 * Turns analytics events and attribution calls into entries of one journal file, told apart by
 * their "service" member; only the dependency check goes through the Network.
 */
#include "platform/Local/LocalAnalytics.h"

#include "platform/Local/Journal.h"
#include "platform/Local/Network.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view File = "analytics.jsonl";

} // namespace

Task<DependencyStatus> LocalAnalytics::CheckDependencies() {
    return m_Network.CheckDependencies(Fault::AnalyticsStart);
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json values = Json::Object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Each value is converted from the type that the variant holds, without a detour through
        // text.
        values.Set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    }
    m_Journal.Add(File, {{"service", "analytics"}, {"event", name}, {"parameters", values}});
}

void LocalAnalytics::Connect(std::string_view /*serviceKey*/) {
    // The service key is left out: the entry records only that a connection was asked for.
    m_Journal.Add(File, {{"service", "attribution"}, {"event", "connect"}});
}

void LocalAnalytics::SendEvent(std::string_view name) {
    m_Journal.Add(File, {{"service", "attribution"}, {"event", name}});
}

} // namespace Platform
