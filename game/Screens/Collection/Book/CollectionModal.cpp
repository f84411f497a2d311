/*
 * Runs the collection book as a modal: it loads the text table, hands the collection's list to the
 * presenter, and answers clicks by pushing further modals. The chosen entry travels to the detail
 * modal through the select id in the collection manager, not as an argument.
 */
#include "game/Screens/Collection/Book/CollectionModal.h"

#include "game/Player/ICollectionManager.h"
#include "game/Screens/Collection/Book/CollectionPresenter.h"
#include "game/Screens/Common/IInterstitialChecker.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {

CollectionModal::CollectionModal(Deps deps)
    : ModalBase(deps.context, ModalIndex::Collection, deps.presenter), m_Deps(deps) {
    DismissOn(m_Deps.presenter.onClose());
    Listen(m_Deps.presenter.onClickItem(), [this](int id) { OnClickItem(id); });
    Listen(m_Deps.presenter.onClickComplete(), [this] {
        PlayClick();
        modals().Push(ModalIndex::CollectionComplete);
    });
}

Task<> CollectionModal::Begin() {
    co_await localize().PreloadTable("Collection");
    // The marks are set before the view opens, so the tabs do not change under the player's eyes.
    UpdateTabNew();
    co_await m_Deps.presenter.Open(m_Deps.collection.GetList());
}

Task<> CollectionModal::Close() {
    co_await ModalBase::Close();
    m_Deps.interstitial.Check(1);
}

void CollectionModal::OnClickItem(int id) {
    PlayClick();
    // An entry that is not owned still opens its detail, but is not recorded as viewed.
    if (m_Deps.collection.IsOwned(id)) m_Deps.collection.AddViewedId(id);
    // Read after the id is recorded, so that the flags can reflect it.
    UpdateTabNew();
    // Must come before the push, because the detail modal reads the select id when it begins.
    m_Deps.collection.SetSelectId(id);
    modals().Push(ModalIndex::CollectionDetail);
}

void CollectionModal::UpdateTabNew() {
    const ICollectionManager& collection = m_Deps.collection;
    m_Deps.presenter.UpdateTabNew(collection.IsNewCustomer(), collection.IsNewGacha(), collection.IsNewLetter());
}

} // namespace Orlep
