#pragma once

#include "game/Screens/Common/Views.h"
#include "game/Screens/Puzzle/SupportItemListData.h"

namespace Orlep::Puzzle {

/// One place of the item bar. It shows one of its three buttons, or none and a lock until the item is unlocked.
class SupportItemSlot final : public Component {
public:
    SupportItemSlot(Node& node, PieceType itemType) : Component(node), m_ItemType(itemType) {}

    PieceType itemType() const { return m_ItemType; }
    Stream<PieceType> onSelect() const { return m_UseButton.onClick().As(m_ItemType); }
    Stream<PieceType> onCancel() const { return m_CancelButton.onClick().As(m_ItemType); }
    Stream<PieceType> onBuy() const { return m_BuyButton.onClick().As(m_ItemType); }

    void Set(const SupportItemData& stock);
    void ActiveCancel(bool selected);

private:
    ButtonBase& BindButton(std::string_view verb) const;

    PieceType m_ItemType;
    ButtonBase& m_UseButton = BindButton("Use");
    ButtonBase& m_CancelButton = BindButton("Cancel");
    ButtonBase& m_BuyButton = BindButton("Buy");
    Node& m_Lock = BindNode("Locked");
    std::array<TextBase*, 2> m_CountTextList{&m_UseButton.Bind<TextBase>("Count"),
                                             &m_BuyButton.Bind<TextBase>("Count")};
    bool m_Enable = false;
    bool m_ActiveUse = false;
};

} // namespace Orlep::Puzzle
