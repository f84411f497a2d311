/*
 * Registers a context, an initializer under its interface, the scene services and the common
 * screens in the container it is given.
 */
#include "game/Scenes/Initializer.h"
#include "game/Scenes/LifetimeScopes.h"
#include "game/Scenes/SceneBase.h"
#include "game/Screens/Common/RegisterCommonScreens.h"
#include "game/Services/RegisterServices.h"

namespace Orlep {

void BaseLifetimeScope::Configure(Container& scope) {
    scope.Add<SceneContext>();
    scope.Add<Initializer, IInitializer>();
    RegisterSceneServices(scope);
    RegisterCommonScreens(scope);
}

} // namespace Orlep
