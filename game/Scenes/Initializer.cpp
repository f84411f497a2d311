/*
 * Brings up four services one after another for each scene that starts, and fixes the text format
 * of the process once, when RegisterApp runs. The scenes reach the first part through
 * SceneBase::Init.
 */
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

void CultureInitializer::Init(Engine::ILog& log, const Engine::IClock& clock) {
    // The engine's dates know no other calendar, whatever the device is set to.
    const std::string calendar = "year=" + clock.UtcNow().ToString("yyyy") + " calendar=Gregorian";
    log.Debug("[CultureCheck] Device: " + calendar);
    // The global locale reaches only streams and locale objects that are created afterwards, so
    // this has to run early.
    std::locale::global(std::locale::classic());
    log.Debug("[CultureCheck] App: " + calendar);
}

} // namespace Orlep
