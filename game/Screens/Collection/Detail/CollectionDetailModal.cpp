/*
 * Shows the entry selected in the collection manager, marks it as viewed if owned, and on closing
 * pushes the celebration if the book is complete and not yet celebrated. Whoever pushes this modal
 * must set the select id first.
 */
#include "game/Screens/Collection/Detail/CollectionDetailModal.h"

#include "game/Player/ICollectionManager.h"
#include "game/Screens/Collection/Detail/CollectionDetailPresenter.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {

CollectionDetailModal::CollectionDetailModal(const ScreenContext& context, ICollectionDetailPresenter& presenter,
                                             ICollectionManager& collection)
    : ModalBase(context, ModalIndex::CollectionDetail, presenter), m_Presenter(presenter), m_Collection(collection) {
    DismissOn(presenter.onClose());
}

Task<> CollectionDetailModal::Begin() {
    const std::optional<CollectionData> entry = m_Collection.GetDetail(m_Collection.selectId());
    if (!entry) throw std::out_of_range(Format("The collection has no entry {0}", m_Collection.selectId()));
    // Stored before the first await, so that CloseView can already tell which view to close while
    // the opening is in progress.
    const CollectionMasterData& row = *(m_Row = entry->masterData);

    co_await localize().PreloadTable("Collection");
    // Only a new toy counts here; a new customer or letter passes false.
    co_await m_Presenter.Open(row, entry->isOwned, entry->isNew && row.category == CollectionCategory::Gacha);
    if (entry->isOwned) m_Collection.AddViewedId(row.id);
}

Task<> CollectionDetailModal::Close() {
    co_await CloseView();
    if (!m_Collection.isViewedComplete() && m_Collection.IsCompleted()) modals().Push(ModalIndex::CollectionComplete);
}

Task<> CollectionDetailModal::CloseView() {
    // Without a row, as when Begin found no entry, there is no view to close.
    return m_Row ? m_Presenter.Close(*m_Row) : Task<>();
}

} // namespace Orlep
