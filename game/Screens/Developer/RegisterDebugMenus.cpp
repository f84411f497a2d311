/*
 * Registers two dialogs, each with its presenter and the helpers that do its work, and creates
 * nothing itself.
 */
#include "game/Screens/Developer/RegisterDebugMenus.h"

#include "game/Screens/Developer/Debug/DebugModal.h"
#include "game/Screens/Developer/Debug/DebugPresenter.h"
#include "game/Screens/Developer/Debug/DebugProgress.h"
#include "game/Screens/Developer/Debug/DebugWallet.h"
#include "game/Screens/Developer/ServerDebug/PlayerSnapshot.h"
#include "game/Screens/Developer/ServerDebug/ServerDebugModal.h"
#include "game/Screens/Developer/ServerDebug/ServerDebugPresenter.h"

namespace Orlep {

void RegisterDebugMenus(Container& scope) {
    scope.Add<DebugModal, IModal>();
    scope.Add<DebugPresenter, IDebugPresenter>();
    // Registered without an interface, since the users name the concrete class, as
    // ServerDebugModal does with PlayerSnapshot.
    scope.Add<DebugProgress>();
    scope.Add<DebugWallet>();
    scope.Add<ServerDebugModal, IModal>();
    scope.Add<ServerDebugPresenter, IServerDebugPresenter>();
    scope.Add<PlayerSnapshot>();
}

} // namespace Orlep
