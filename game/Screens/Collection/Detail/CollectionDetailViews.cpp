/*
 * Fills the two detail views from an entry's row and sets off the cracker for a new toy. The views
 * are kept between entries, so the texts, marks and tints of the last one must be overwritten
 * before each opening. For customers and toys, Set stores the new-toy flag and Show reads it once
 * the card has opened.
 */
#include "game/Screens/Collection/Detail/CollectionDetailViews.h"

#include "game/Data/SoundNameKeys.h"
#include "game/Services/LoadUtility.h"

#include <algorithm>

namespace Orlep {

namespace {

const char* CategoryKey(CollectionCategory category) {
    switch (category) {
    case CollectionCategory::Gacha: return "STR_COLLECTION_TAB_GACHA";
    case CollectionCategory::Letter: return "STR_COLLECTION_TAB_LETTER";
    // Customer has no case of its own and shares this branch with any other value.
    default: return "STR_COLLECTION_TAB_CUSTOMER";
    }
}

const char* SeasonKey(Season season) {
    switch (season) {
    case Season::Summer: return "STR_SEASON_SUMMER";
    case Season::Fall: return "STR_SEASON_FALL";
    case Season::Winter: return "STR_SEASON_WINTER";
    default: return "STR_SEASON_SPRING";
    }
}

} // namespace

void CollectionDetailView::Set(const CollectionMasterData& data, bool isOwned, bool isNewGacha) {
    m_IsNewGacha = isNewGacha;
    // The cracker may still be on from the last new toy; it has to be off until Show decides.
    m_Cracker.SetActive(false);
    // Only the name and description are withheld from an unowned entry; category, season and
    // rarity are still shown.
    m_LocalizeName.SetEntry("Collection", isOwned ? data.name : "STR_COLL_UNKNOWN");
    m_LocalizeDescription.SetEntry("Collection", isOwned ? data.descriptionId : "STR_COLL_UNKNOWN_DESC");
    m_LocalizeCategory.SetKey(CategoryKey(data.category));
    m_LocalizeSeason.SetKey(SeasonKey(data.season));
    // A rarity of 3 with 5 marks turns on indices 0 to 2 and turns off 3 and 4.
    for (int index = 0; Image * mark : m_RarityList)
        mark->SetSprite(index++ < data.rarity ? "Rarity_On" : "Rarity_Off");
    SetImage(data, isOwned);
}

void CollectionDetailView::SetImage(const CollectionMasterData& data, bool isOwned) {
    // Both pictures are reset, since the category picks just one below and the other may hold the
    // previous entry's.
    for (Image* image : {&m_ImageCustomer, &m_ImageCollection}) {
        image->SetActive(false);
        image->SetColor(isOwned ? Color::White() : m_ColorDisabled);
    }
    // An image id below 1 means there is nothing to load, and both pictures stay hidden.
    if (data.imageId < 1) return;
    if (data.category == CollectionCategory::Customer)
        LoadUtility::LoadCustomerImage(m_ImageCustomer, data.imageId, data.season);
    else
        LoadUtility::LoadCollectionIcon(m_ImageCollection, data.imageId);
}

Task<> CollectionDetailView::Show() {
    co_await ModalViewBase::Open();
    if (!m_IsNewGacha) co_return;
    // Not awaited, so the sound starts with the cracker and Show does not last as long as the
    // confetti.
    PopCracker().Forget();
    m_Deps.audio.PlaySE(SoundNameKeys::seGetGacha);
}

// The toy's cracker pops after the capsule has turned and the card has opened, however long after the tap: its
// confetti is watched until the last piece has fallen.
Task<> CollectionDetailView::PopCracker() {
    // Held by a local, so it is released when the coroutine ends, also when it is cancelled.
    const FullRate watched = loop().HoldFullRate();
    m_Cracker.SetActive(true);
    co_await WaitWhile([this] { return std::ranges::any_of(m_CrackerPoppers, &Emitter::isAlive); });
}

void CollectionDetailLeterView::Set(const CollectionMasterData& data) {
    m_LocalizeDescription.SetEntry("Collection", data.descriptionId);
    // The view is kept, so it may still be scrolled to where the last letter was left.
    m_Scroll.SetVerticalPosition(1);
    if (data.imageId >= 1) LoadUtility::LoadCollectionIcon(m_Image, data.imageId);
}

} // namespace Orlep
