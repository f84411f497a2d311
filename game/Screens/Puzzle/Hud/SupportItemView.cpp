/*
 * Turns clicks on the item bar into published piece types. Choosing changes nothing on the bar
 * itself: the owner answers with Select, which marks the slot and opens the panel and the mask.
 * Cancelling closes them here, without waiting for an answer. The tutorial can hold back a choice
 * or a cancel, but is not asked about buying.
 */
#include "game/Screens/Puzzle/Hud/SupportItemView.h"

#include "engine/Core/Format.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Puzzle/Hud/PuzzleSpriteGetter.h"
#include "game/Screens/Puzzle/Hud/SupportItemSlot.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"
#include "game/Screens/Puzzle/PuzzleTutorialChecker.h"

namespace Orlep::Puzzle {

SupportItemView::SupportItemView(Node& node, PuzzleAudioController& audio, PuzzleTutorialChecker& tutorial)
    : Component(node), m_Audio(audio), m_Tutorial(tutorial) {
    for (const PieceType type : SupportItemTypes) {
        // The slot is sought by the type's name with "Slot" added, so a new type needs a node of
        // that name in the layout.
        auto& slot = Bind<SupportItemSlot>(NameOf(type) + "Slot", type);
        m_ItemInfoList.push_back(&slot);
        Listen(slot.onSelect(), [this](PieceType item) { Choose(item); });
        Listen(slot.onCancel(), [this](PieceType item) { Cancel(item); });
        Listen(slot.onBuy(), [this](PieceType item) { Buy(item); });
    }
    Listen(m_CancelButton.onClick(), [this] { Cancel(PieceType::Empty); });
    Reset();
}

void SupportItemView::Set(const SupportItemListData& stock) {
    // An item without a slot makes SlotOf throw; a slot that the stock does not mention keeps its
    // former state.
    for (const SupportItemData& item : stock.list()) SlotOf(item.itemType).Set(item);
}

void SupportItemView::Select(PieceType type) {
    // One choice may follow another, and only the last stands.
    for (SupportItemSlot* slot : m_ItemInfoList) slot->ActiveCancel(slot->itemType() == type);
    const Node& slot = SlotOf(type).node();
    m_Icon.SetSprite(PuzzleSpriteGetter::GetPieceSprite(type));
    // Both text keys are parameters of the slot's node, so they belong to the layout and not to
    // this code.
    m_Name.SetKey(slot.param<std::string>("nameKey"));
    m_Description.SetKey(slot.param<std::string>("infoKey"));
    m_Mask.SetActive(true);
    m_Panel.SetActive(true);
}

void SupportItemView::Reset() {
    for (SupportItemSlot* slot : m_ItemInfoList) slot->ActiveCancel(false);
    m_Mask.SetActive(false);
    m_Panel.SetActive(false);
}

Vec2 SupportItemView::GetItemPosition(UIPosition position) const {
    // Two different enums are matched by name, so a rename in one must be made in the other.
    for (const SupportItemSlot* slot : m_ItemInfoList)
        if (NameOf(slot->itemType()) == NameOf(position)) return slot->node().worldPosition();
    throw std::invalid_argument(Format("{0}の座標は取得出来ません", NameOf(position)));
}

void SupportItemView::Choose(PieceType type) {
    // Here true lets the choice through, whereas in Cancel a true answer from CheckAnotherControl
    // stops it.
    if (!m_Tutorial.Check(type)) return;
    m_Audio.PlaySE(SoundNameKeys::seClick);
    m_OnSelect.Publish(type);
}

void SupportItemView::Cancel(PieceType type) {
    if (m_Tutorial.CheckAnotherControl()) return;
    m_Audio.PlaySE(SoundNameKeys::seCancel);
    m_OnCancel.Publish(type);
    Reset();
}

void SupportItemView::Buy(PieceType type) {
    m_Audio.PlaySE(SoundNameKeys::seClick);
    m_OnBuy.Publish(type);
}

SupportItemSlot& SupportItemView::SlotOf(PieceType type) const {
    for (SupportItemSlot* slot : m_ItemInfoList)
        if (slot->itemType() == type) return *slot;
    throw std::invalid_argument("The item bar has no " + NameOf(type));
}

} // namespace Orlep::Puzzle
