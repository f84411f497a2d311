/*
 * Connects the attribution service once two things have happened, in either order: Init has run
 * and the remote configuration is ready. Both paths, and each return from the background, end in
 * Connect, which checks the flags and logs the reason when it holds back. Events take a separate
 * path, filtered by device language and event name, that does not consult those flags.
 */
#include "game/Services/Analytics/AttributionAnalytics.h"

#include "engine/Services/IAttributionService.h"
#include "engine/Services/IDevice.h"
#include "framework/Common/ILogger.h"
#include "game/Data/IRemoteConfig.h"
#include "game/Data/ServiceSdkIds.h"

#include <algorithm>
#include <array>

namespace Orlep {
namespace {

constexpr std::string_view SwitchKey = "ACTIVE_ATTRIBUTION";
constexpr auto Milestones =
    std::to_array<std::string_view>({"stage_100_complete", "stage_150_complete", "stage_300_complete",
                                     "stage_500_complete", "stage_750_complete", "stage_1000_complete"});

} // namespace

AttributionAnalytics::AttributionAnalytics(Deps deps) : Owner(deps.loop), m_Deps(deps) {
    // The callback captures this, so its subscription is kept in a member.
    m_Ready = m_Deps.remoteConfig.WhenReady([this] {
        m_Deps.logger.Log(Engine::Format("{0} : {1}", SwitchKey, m_Deps.remoteConfig.GetInt(SwitchKey)));
        m_CheckedRemoteConfig = true;
        ReadSwitchAndConnect();
    });
}

Engine::Task<> AttributionAnalytics::Init() {
    m_Inited = true;
    // Init may come before the configuration is ready. The value read then has no effect, because
    // Connect stops at m_CheckedRemoteConfig, and the callback reads the switch again.
    ReadSwitchAndConnect();
    return NextFrame();
}

void AttributionAnalytics::NotifyPause(bool pauseStatus) {
    if (!pauseStatus) Connect();
}

void AttributionAnalytics::SendStringEvent(const std::string& eventName, const EventParameters& /*parameters*/) {
    // The name must match a milestone exactly: "stage_300_complete" goes to both services,
    // "stage_200_complete" to neither. The parameters are dropped.
    if (m_Deps.device.systemLanguage() != "ja" || std::ranges::find(Milestones, eventName) == Milestones.end()) return;
    m_Deps.analytics.LogEvent(eventName);
    m_Deps.attribution.SendEvent(eventName);
}

void AttributionAnalytics::ReadSwitchAndConnect() {
    // Only the value 1 switches the connection on; 0 or 2 leaves it off.
    m_Enable = m_Deps.remoteConfig.GetInt(SwitchKey) == 1;
    Connect();
}

void AttributionAnalytics::Connect() const {
    if (!m_Inited) {
        m_Deps.logger.Log("Attribution is not initialised yet.");
    } else if (!m_CheckedRemoteConfig) {
        m_Deps.logger.Log("Attribution has not checked the remote configuration yet.");
    } else if (!m_Enable) {
        m_Deps.logger.Log("Attribution is disabled.");
    } else {
        m_Deps.logger.Log("Attribution starts to connect.");
        m_Deps.attribution.Connect(m_Deps.ids.attributionKey);
    }
}

} // namespace Orlep
