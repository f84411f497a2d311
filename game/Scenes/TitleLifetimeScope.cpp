/*
 * Fills the container of the scene named "Title" with the scene object, under the base type by
 * which StartScene fetches it, the title's own settings and player registrations, and the account
 * and handover features.
 */
#include "game/Player/RegisterPlayer.h"
#include "game/Scenes/LifetimeScopes.h"
#include "game/Scenes/TitleScene.h"
#include "game/Screens/Account/RegisterAccount.h"
#include "game/Screens/Settings/RegisterSettings.h"
#include "game/Screens/Shop/RegisterShop.h"
#include "game/Screens/Title/RegisterTitle.h"

namespace Orlep {

void TitleLifetimeScope::Configure(Container& scope) {
    scope.Add<TitleScene, SceneBase>();
    RegisterTitleSettings(scope);
    RegisterTitlePlayer(scope);
    RegisterCoinDetail(scope);
    RegisterTitle(scope);
    RegisterAccount(scope);
    RegisterHandover(scope);
}

} // namespace Orlep
