#pragma once

#include "game/Screens/Shop/Items/ShopItemIconView.h"

#include <span>

namespace Orlep {

using ShopIcons = std::span<const ShopIconViewData>;

/// A row of slots, the children of its node. Each icon is scaled to its slot, and slots without one are hidden.
class ShopIconSlots : public Component {
public:
    ShopIconSlots(Node& node, bool isValue) : Component(node), m_IsValue(isValue) {}

    /// Icons beyond the last slot are not shown.
    void Setup(ShopIcons viewDatas);

private:
    bool m_IsValue;
};

/// One icon with its amount.
struct ShopManyItemIconA final : ShopIconSlots {
    explicit ShopManyItemIconA(Node& node) : ShopIconSlots(node, true) {}
};

/// Three or four, without amounts.
struct ShopManyItemIconB final : ShopIconSlots {
    explicit ShopManyItemIconB(Node& node) : ShopIconSlots(node, false) {}
};

/// Two, with amounts.
struct ShopManyItemIconC final : ShopIconSlots {
    explicit ShopManyItemIconC(Node& node) : ShopIconSlots(node, true) {}
};

/// Up to eight without amounts, shared evenly between two rows.
class ShopManyItemIconD final : public Component {
public:
    using Component::Component;

    void Setup(ShopIcons viewDatas);

private:
    ShopIconSlots& m_IconRoot1 = Bind<ShopIconSlots>("UpperSlots", false);
    ShopIconSlots& m_IconRoot2 = Bind<ShopIconSlots>("LowerSlots", false);
};

/// One large icon, several small ones, or a decoration when there are none. Goes with the layout of its name.
class ShopManyItemIcon final : public Component {
public:
    using Component::Component;

    void Setup(ShopIcons viewDatas);

private:
    ShopIconSlots& m_LargeIcon = Bind<ShopIconSlots>("LargeIcon", true);
    ShopIconSlots& m_SmallIcons = Bind<ShopIconSlots>("SmallIcons", true);
    Node& m_LivelyImage = BindNode("LivelyImage");
};

} // namespace Orlep
