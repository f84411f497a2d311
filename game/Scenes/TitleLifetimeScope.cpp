#include "game/Player/RegisterPlayer.h"
#include "game/Scenes/LifetimeScopes.h"
#include "game/Scenes/TitleScene.h"
#include "game/Screens/Settings/RegisterSettings.h"

namespace Orlep {

void TitleLifetimeScope::Configure(Container& scope) {
    scope.Add<TitleScene, SceneBase>();
    RegisterTitleSettings(scope);
    RegisterTitlePlayer(scope);
}

} // namespace Orlep
