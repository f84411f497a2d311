#include "game/Services/RemoteConfig.h"

#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Services/IAssets.h"
#include "framework/Common/ILogger.h"
#include "game/Data/DatetimeFormat.h"

#include <stdexcept>

namespace Orlep {

namespace {

Engine::RemoteValues ReadDefaults(const Engine::IAssets& assets) {
    const Engine::Json json = assets.ReadJson("config/remote-defaults.json");
    Engine::RemoteValues defaults;
    for (const auto& [key, value] : json.members())
        defaults[key] = value.isString() ? Engine::RemoteValue(value.asString()) : value.asInt64();
    return defaults;
}

} // namespace

RemoteConfig::RemoteConfig(Deps deps) : Owner(deps.loop), m_Deps(deps), m_Defaults(ReadDefaults(deps.assets)) {}

Engine::Task<> RemoteConfig::Init() {
    if (m_IsAvailable) {
        m_Deps.logger.Log("Remote configuration is already initialised.");
        m_OnInitEnd.Set(true);
        co_return;
    }

    const Engine::DependencyStatus status = co_await m_Deps.service.CheckDependencies();
    if (status != Engine::DependencyStatus::Available) {
        m_Deps.logger.Log(
            Engine::Format("Could not resolve all dependencies of remote configuration: {0}", ToString(status)));
        co_return;
    }
    co_await m_Deps.service.SetDefaults(m_Defaults);
    m_IsAvailable = true;
    m_Deps.logger.Log("Remote configuration is available.");

    // The scene need not wait for the activation: onInitEnd tells the readers.
    if (co_await Fetch()) Activate().Forget();
    m_Deps.logger.Log("Fetch ended.");
}

std::string RemoteConfig::GetString(std::string_view key) const {
    if (m_IsAvailable) return m_Deps.service.GetString(key);
    return std::visit([](const auto& value) { return Engine::Format("{0}", value); }, DefaultOf(key));
}

int RemoteConfig::GetInt(std::string_view key) const {
    return static_cast<int>(m_IsAvailable ? m_Deps.service.GetLong(key) : std::get<std::int64_t>(DefaultOf(key)));
}

Engine::Task<bool> RemoteConfig::Fetch() {
    m_Deps.logger.Log("Fetching data...");
    try {
        co_await m_Deps.service.Fetch();
        if (m_Deps.service.lastFetchSucceeded()) co_return true;
        m_Deps.logger.Log("Fetch failed.");
    } catch (const Engine::Cancelled&) {
        m_Deps.logger.Log("Fetch Canceled.");
    } catch (const Engine::ServiceError&) {
        m_Deps.logger.Log("Fetch is faulted.");
    }
    co_return false;
}

Engine::Task<> RemoteConfig::Activate() {
    try {
        co_await m_Deps.service.Activate();
    } catch (const Engine::ServiceError& error) {
        m_Deps.logger.Log(Engine::Format("The fetched values could not be activated: {0}", error.what()));
    }
    m_Deps.logger.Log(Engine::Format("Remote data loaded and ready for use. Last fetch time {0}.",
                                     DatetimeFormat::ToServerText(m_Deps.service.lastFetchTime())));
    m_OnInitEnd.Set(true);
}

const Engine::RemoteValue& RemoteConfig::DefaultOf(std::string_view key) const {
    const auto found = m_Defaults.find(key);
    if (found == m_Defaults.end())
        throw std::invalid_argument(std::string(key) + "はリモート設定に存在しない文字列です");
    return found->second;
}

} // namespace Orlep
