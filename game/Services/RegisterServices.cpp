#include "game/Services/RegisterServices.h"

#include "engine/Core/Container.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Ads/AdNetworkAd.h"
#include "game/Services/Analytics/AnalyticsManager.h"
#include "game/Services/Analytics/AttributionAnalytics.h"
#include "game/Services/Analytics/EventAnalytics.h"
#include "game/Services/FontManager.h"
#include "game/Services/LocalPushNotification.h"
#include "game/Services/LocalizeController.h"
#include "game/Services/PushMessaging.h"
#include "game/Services/RemoteConfig.h"
#include "game/Services/VibrationController.h"

namespace Orlep {

void RegisterRootServices(Engine::Container& root) {
    root.Add<RemoteConfig, IRemoteConfig>();
    root.Add<PushMessaging>();
    root.Add<LocalPushNotification, ILocalPushNotification>();
}

void RegisterAdsAndAnalytics(Engine::Container& root) {
    root.Add<AdNetworkState>();
    root.Add<AdNetworkAd, IAd>();
    root.Add<AdManager, IAdManager>();
    root.Add<AttributionAnalytics, IAnalytics>();
    root.Add<EventAnalytics, IAnalytics>();
    root.Add<AnalyticsManager, IAnalyticsManager>();
}

void RegisterSceneServices(Engine::Container& scope) {
    scope.Add<LocalizeController, ILocalizeController>();
    scope.Add<FontManager>();
    scope.Add<VibrationController>();
}

} // namespace Orlep
