/*
 * Fills the slots of one book page with entries and merges the slots' clicks into one stream of
 * entry ids. A page takes as many entries as it has slots, and the caller moves on by that number
 * for the next page.
 */
#include "game/Screens/Collection/Book/CollectionPage.h"

#include "game/Services/LoadUtility.h"

namespace Orlep {

CollectionItem::CollectionItem(Node& node) : Component(node) {
    Listen(m_Button.onClick(), [this] { m_NewMark.SetActive(false); });
}

Stream<int> CollectionItem::onClick() {
    // The id is read at the moment of the click, so a stream taken before Set still reports the
    // entry shown later.
    return m_Button.onClick().Select([this] { return m_Id; });
}

void CollectionItem::Set(const CollectionData& data) {
    m_Id = data.masterData.id;
    node().SetName(Format("Entry{0}", m_Id));
    m_UnknownIcon.SetActive(!data.isOwned);
    m_NewMark.SetActive(data.isNew);
    // Only a letter that is not owned is dead to clicks; an unowned customer or toy can still be
    // opened.
    m_Button.SetInteractable(data.isOwned || data.masterData.category != CollectionCategory::Letter);
    // A picture that is missing spoils only its own slot.
    if (data.isOwned) loop().Guard([&] { SetImage(data.masterData); });
}

void CollectionItem::SetImage(const CollectionMasterData& masterData) {
    if (masterData.imageId < 1) return;
    if (masterData.category == CollectionCategory::Customer)
        LoadUtility::LoadCustomerImage(m_CustomerIcon, masterData.imageId, masterData.season);
    else
        LoadUtility::LoadCollectionIcon(m_CollectionIcon, masterData.imageId);
}

Stream<int> CollectionPage::onClick() {
    std::vector<Stream<int>> clicks;
    for (CollectionItem* item : m_CollectionItemList) clicks.push_back(item->onClick());
    return Merge(std::move(clicks));
}

void CollectionPage::Set(std::span<const CollectionData> entries, float width) {
    node().SetWidth(width);
    // The index advances only when an entry is placed: with 4 entries and 6 slots it stops at 4,
    // and the last two slots are hidden.
    for (std::size_t index = 0; CollectionItem * item : m_CollectionItemList) {
        item->SetActive(index < entries.size());
        if (index < entries.size()) item->Set(entries[index++]);
    }
}

} // namespace Orlep
