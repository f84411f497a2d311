#include "game/Services/RegisterServices.h"

#include "engine/Core/Container.h"
#include "game/Services/FontManager.h"
#include "game/Services/LocalPushNotification.h"
#include "game/Services/LocalizeController.h"
#include "game/Services/PushMessaging.h"
#include "game/Services/RemoteConfig.h"

namespace Orlep {

void RegisterRootServices(Engine::Container& root) {
    root.Add<RemoteConfig, IRemoteConfig>();
    root.Add<PushMessaging>();
    root.Add<LocalPushNotification, ILocalPushNotification>();
}

void RegisterSceneServices(Engine::Container& scope) {
    scope.Add<LocalizeController, ILocalizeController>();
    scope.Add<FontManager>();
}

} // namespace Orlep
