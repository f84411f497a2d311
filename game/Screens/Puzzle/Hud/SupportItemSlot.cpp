/*
 * Decides which button a slot shows: an unlocked item has one of use, buy and cancel, a locked one
 * has none.
 */
#include "game/Screens/Puzzle/Hud/SupportItemSlot.h"

#include "game/Data/EnumName.h"

namespace Orlep::Puzzle {

// Runs while the members are being initialised, so m_ItemType must stay declared before the
// buttons.
ButtonBase& SupportItemSlot::BindButton(std::string_view verb) const {
    return Bind<ButtonBase>(std::string(verb) + NameOf(m_ItemType) + "Button");
}

void SupportItemSlot::Set(const SupportItemData& stock) {
    m_Enable = stock.enable;
    m_ActiveUse = stock.count >= 1;
    for (TextBase* text : m_CountTextList) text->SetText(std::to_string(stock.count));
    m_Lock.SetActive(!m_Enable);
    // Refreshes the buttons for the new stock, which also ends a selection of this slot.
    ActiveCancel(false);
}

void SupportItemSlot::ActiveCancel(bool selected) {
    m_UseButton.SetActive(m_Enable && !selected && m_ActiveUse);
    m_BuyButton.SetActive(m_Enable && !selected && !m_ActiveUse);
    m_CancelButton.SetActive(m_Enable && selected);
}

} // namespace Orlep::Puzzle
