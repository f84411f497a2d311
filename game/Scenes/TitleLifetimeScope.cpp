#include "game/Player/RegisterPlayer.h"
#include "game/Scenes/LifetimeScopes.h"
#include "game/Scenes/TitleScene.h"

namespace Orlep {

void TitleLifetimeScope::Configure(Container& scope) {
    scope.Add<TitleScene, SceneBase>();
    RegisterTitlePlayer(scope);
}

} // namespace Orlep
