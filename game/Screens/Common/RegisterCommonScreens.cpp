/*
 * Fills a scene's container with the shared context, the masks, the review rules and, for each
 * dialog, the modal and its presenter under the interfaces that others ask for. All four dialogs
 * go in as IModal besides any interface of their own.
 */
#include "game/Screens/Common/RegisterCommonScreens.h"

#include "game/Screens/Common/Confirm/ConfirmModal.h"
#include "game/Screens/Common/Confirm/ConfirmPresenter.h"
#include "game/Screens/Common/Confirm/ConfirmRepository.h"
#include "game/Screens/Common/Masks/MaskControllers.h"
#include "game/Screens/Common/Offline/OfflineModal.h"
#include "game/Screens/Common/PlayNote/PlayNoteModal.h"
#include "game/Screens/Common/Review/Review.h"
#include "game/Screens/Common/Review/ReviewModal.h"
#include "game/Screens/Common/Review/ReviewPresenter.h"
#include "game/Screens/Common/WebPages.h"

namespace Orlep {

void RegisterCommonScreens(Container& scope) {
    scope.Add<ScreenContext>();
    scope.Add<WebPages>();
    scope.Add<NetworkMaskController, INetworkMaskController>();
    scope.Add<ManualModalMaskController, IManualModalMaskController>();

    scope.Add<ConfirmModal, IModal>();
    scope.Add<ConfirmPresenter, IConfirmPresenter>();
    scope.Add<ConfirmRepository, IConfirmRepository>();

    scope.Add<Review>();
    // One entry names both interfaces: Review sets the title flag through IReviewChecker and the
    // dialog reads it in Begin, so both sides must reach the same object.
    scope.Add<ReviewModal, IModal, IReviewChecker>();
    scope.Add<ReviewPresenter, IReviewPresenter>();

    scope.Add<OfflineModal, IModal>();
    scope.Add<OfflinePresenter, IOfflinePresenter>();

    scope.Add<PlayNoteModal, IModal, IPlayNoteModal>();
    scope.Add<PlayNotePresenter, IPlayNotePresenter>();
}

} // namespace Orlep
