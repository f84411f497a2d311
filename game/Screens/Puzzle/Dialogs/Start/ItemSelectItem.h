#pragma once

#include "game/Screens/Common/Views.h"
#include "game/Screens/Puzzle/Dialogs/StartItems.h"

namespace Orlep {

/// One item's tile in the start dialog. It is locked, unlimited for a time, to be chosen, or to be bought.
class ItemSelectItem final : public Component {
public:
    ItemSelectItem(Node& node, const StartItem& item) : Component(node), m_Item(item) {}

    const StartItem& item() const { return m_Item; }
    Stream<SupportItemId> onBuy() { return m_BuyButton.onClick().As(m_Item.id); }
    /// With the new state.
    Stream<bool> onSelect() { return m_SelectToggle.onClick(); }

    bool isSelected() const { return m_SelectToggle.isOn(); }
    void SetSelected(bool isOn) { m_SelectToggle.SetOnWithoutNotify(isOn); }
    /// Whether the tile offers the choice just now.
    bool isSelectable() const { return m_SelectToggle.node().activeSelf(); }

    void Show(const ItemStockData& stock, bool isLocked, LocalTime now);
    void Highlight(bool isOn) { m_TutorialFrame.SetActive(isOn); }

private:
    const StartItem& m_Item;
    ToggleBase& m_SelectToggle = Bind<ToggleBase>("SelectToggle");
    TextBase& m_NumText = Bind<TextBase>("SelectToggle/Count");
    ButtonBase& m_BuyButton = Bind<ButtonBase>("BuyButton");
    Node& m_Unlimited = BindNode("Unlimited");
    TextBase& m_UnlimitedText = Bind<TextBase>("UnlimitedTime");
    Node& m_Locked = BindNode("Locked");
    Node& m_TutorialFrame = BindNode("TutorialFrame");
};

} // namespace Orlep
