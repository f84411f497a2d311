/*
 * Fills the root container with three services; two are added together with an interface, while
 * IdentityFile is added as itself.
 */
#include "game/Server/Registration.h"

#include "engine/Core/Container.h"
#include "game/Server/IdentityFile.h"
#include "game/Server/LogDataManager.h"
#include "game/Server/ServerController.h"

namespace Orlep {

void RegisterServer(Engine::Container& root) {
    root.Add<IdentityFile>();
    root.Add<ServerController, IServerController>();
    root.Add<LogDataManager, ILogDataManager>();
}

} // namespace Orlep
