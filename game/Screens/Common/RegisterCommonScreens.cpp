#include "game/Screens/Common/RegisterCommonScreens.h"

#include "game/Screens/Common/Confirm/ConfirmModal.h"
#include "game/Screens/Common/Confirm/ConfirmPresenter.h"
#include "game/Screens/Common/Confirm/ConfirmRepository.h"
#include "game/Screens/Common/Offline/OfflineModal.h"

namespace Orlep {

void RegisterCommonScreens(Container& scope) {
    scope.Add<ScreenContext>();

    scope.Add<ConfirmModal, IModal>();
    scope.Add<ConfirmPresenter, IConfirmPresenter>();
    scope.Add<ConfirmRepository, IConfirmRepository>();

    scope.Add<OfflineModal, IModal>();
    scope.Add<OfflinePresenter, IOfflinePresenter>();
}

} // namespace Orlep
