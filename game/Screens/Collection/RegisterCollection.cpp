/*
 * Adds three dialogs and their presenters to the container it is given. The dialogs share the
 * interface IModal, while each presenter goes under an interface of its own.
 */
#include "game/Screens/Collection/RegisterCollection.h"

#include "game/Screens/Collection/Book/CollectionModal.h"
#include "game/Screens/Collection/Book/CollectionPresenter.h"
#include "game/Screens/Collection/Complete/CollectionCompleteModal.h"
#include "game/Screens/Collection/Detail/CollectionDetailModal.h"
#include "game/Screens/Collection/Detail/CollectionDetailPresenter.h"

namespace Orlep {

void RegisterCollection(Container& scope) {
    scope.Add<CollectionModal, IModal>();
    scope.Add<CollectionPresenter, ICollectionPresenter>();
    scope.Add<CollectionDetailModal, IModal>();
    scope.Add<CollectionDetailPresenter, ICollectionDetailPresenter>();
    scope.Add<CollectionCompleteModal, IModal>();
    // Has no include of its own here, so its declaration has to come through one above.
    scope.Add<CollectionCompletePresenter, ICollectionCompletePresenter>();
}

} // namespace Orlep
