#include "game/Scenes/Initializer.h"

#include "game/Data/IRemoteConfig.h"
#include "game/Services/IAnalyticsManager.h"
#include "game/Services/ILocalizeController.h"
#include "game/Services/PushMessaging.h"

#include <locale>

namespace Orlep {

Engine::Task<> Initializer::Init() {
    co_await m_Deps.remoteConfig.Init();
    co_await m_Deps.analytics.Init();
    co_await m_Deps.pushMessaging.Init();
    co_await m_Deps.localize.Init();
}

void CultureInitializer::Init(Engine::ILog& log) {
    const std::locale device = std::locale::global(std::locale::classic());
    log.Debug("[CultureCheck] Device: " + device.name());
    log.Debug("[CultureCheck] App: " + std::locale().name());
}

} // namespace Orlep
