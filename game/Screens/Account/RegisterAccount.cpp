#include "game/Screens/Account/RegisterAccount.h"

#include "game/Save/AccountKeeper.h"
#include "game/Screens/Account/Message/MigrationMessage.h"
#include "game/Screens/Account/Message/MigrationMessagePresenter.h"
#include "game/Screens/Account/Message/MigrationMessageRepository.h"

namespace Orlep {

void RegisterAccount(Container& scope) {
    scope.Add<AccountKeeper>();

    scope.Add<MigrationMessage, IModal, IMigrationMessage>();
    scope.Add<MigrationMessagePresenter, IMigrationMessagePresenter>();
    scope.Add<MigrationMessageRepository, IMigrationMessageRepository>();
}

} // namespace Orlep
