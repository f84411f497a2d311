/*
 * Binds each service interface to its local implementation in one container, along with the shared
 * Network and Journal.
 */
#include "platform/Local/StandIns.h"

#include "engine/Core/Container.h"
#include "platform/Local/Journal.h"
#include "platform/Local/LocalAdNetwork.h"
#include "platform/Local/LocalAnalytics.h"
#include "platform/Local/LocalConsent.h"
#include "platform/Local/LocalCrashReporter.h"
#include "platform/Local/LocalNotifications.h"
#include "platform/Local/LocalPush.h"
#include "platform/Local/LocalRemoteConfig.h"
#include "platform/Local/LocalVibrator.h"
#include "platform/Local/Network.h"
#include "platform/Local/SampleAdDisplay.h"

namespace Platform {

using namespace Engine;

void RegisterStandIns(Container& scope) {
    scope.Add<Network>();
    scope.Add<Journal>();
    scope.Add<LocalRemoteConfig, IRemoteConfigService>();
    // One registration answers for two interfaces, so analytics and attribution both lead to
    // LocalAnalytics.
    scope.Add<LocalAnalytics, IAnalyticsService, IAttributionService>();
    // Built by hand because the constructor is passed a pointer to the log, which the container
    // hands out as a reference. The log must therefore outlive the reporter.
    scope.AddFactory<LocalCrashReporter, ICrashReporter>(
        [](Container& root) { return std::make_unique<LocalCrashReporter>(&root.Get<ILog>()); });
    scope.Add<LocalPush, IPushService>();
    scope.Add<LocalNotifications, INotificationService>();
    scope.Add<LocalVibrator, IVibrator>();
    scope.Add<SampleAdDisplay, IAdDisplay>();
    scope.Add<LocalConsent, IConsentService>();
    scope.Add<LocalAdNetwork, IAdNetwork>();
}

} // namespace Platform
