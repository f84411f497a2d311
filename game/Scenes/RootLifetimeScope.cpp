/*
 * Fills the root container, below which StartScene builds the container of each scene, so what is
 * added here outlives a change of scene. RegisterApp calls it after the locale has been set.
 */
#include "framework/Common/CommonLifetimeScope.h"
#include "game/Data/RegisterData.h"
#include "game/Economy/Registration.h"
#include "game/Save/RegisterSave.h"
#include "game/Scenes/LifetimeScopes.h"
#include "game/Screens/Title/RegisterTitle.h"
#include "game/Server/Registration.h"
#include "game/Services/RegisterServices.h"

namespace Orlep {

void RootLifetimeScope::Configure(Engine::Container& root) {
    Corvane::CommonLifetimeScope::ConfigureApp(root);
    RegisterData(root);
    RegisterRootServices(root);
    RegisterServer(root);
    RegisterEconomy(root);
    RegisterAdsAndAnalytics(root);
    RegisterSaveFile(root);
    RegisterTitleCounter(root);
}

} // namespace Orlep
