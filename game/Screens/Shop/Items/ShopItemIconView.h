#pragma once

#include "framework/UI/Widgets.h"
#include "game/Screens/Common/Screens.h"
#include "game/Screens/Shop/Items/ShopIconViewData.h"

namespace Orlep {

/// One item with its amount or its duration. Goes with the fragment ShopItemIcon.
class ShopItemIconView final : public Component {
public:
    explicit ShopItemIconView(Node& node) : Component(node) {}

    /// A new icon, as the last child of `parent`.
    static ShopItemIconView& Create(Node& parent);

    /// With a `parentRect` the icon is scaled to fill it. `freeCoin` is the part of a coin amount that comes free.
    void Setup(const ShopIconViewData& viewData, const Node* parentRect = nullptr, bool isValue = true,
               bool isViewFree = false, int freeCoin = 0);

private:
    void ShowFreeCoin(const ShopIconViewData& viewData, bool isViewFree, int freeCoin);

    Image& m_ItemImage = Bind<Image>("ItemImage");
    TextBase& m_ValueText = Bind<TextBase>("ValueText");
    Node& m_ValueBase = BindNode("ValueBase");
    TextBase& m_BaseValueText = Bind<TextBase>("BaseValueText");
    Node& m_FreeValueBase = BindNode("FreeValueBase");
    TextBase& m_FreeValueText = Bind<TextBase>("FreeValueText");
    Node& m_InfinityIcon = BindNode("InfinityIcon");
    TextBase& m_HeartText = Bind<TextBase>("HeartText");
    Node& m_DecorationAnime = BindNode("DecorationAnime");
};

} // namespace Orlep
