#pragma once

#include "game/Screens/Common/IShopReturnRepository.h"
#include "game/Screens/Common/Views.h"
#include "game/Screens/Shop/Items/ShopContents.h"

namespace Orlep {

class ShopReturnView final : public ModalViewBase {
public:
    struct Deps {
        const IClock& clock;
    };
    ShopReturnView(Node& node, Deps deps)
        : ModalViewBase(node), m_Content(Bind<ShopManyItemContent>("Content", deps.clock)) {}

    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }
    Stream<ShopItemBuyParameter> onBuy() { return m_Content.onBuy(); }
    Stream<ShopItemBuyParameter> onDetail() { return m_Content.onDetail(); }

    void Set(const ShopViewItemData& viewItemData, IShopReturnRepository::ReturnType type) {
        const bool isBargain = type == IShopReturnRepository::ReturnType::Bargain;
        m_BargainRoot.SetActive(isBargain);
        m_RecommendRoot.SetActive(!isBargain);
        m_CatchPhrase.SetKey(viewItemData.commercialKey);
        m_HeaderText.SetEntry("Shop", isBargain ? "STR_SHOP_BAGAIN" : "STR_SHOP_RECOMMEND");
        m_Content.Setup(viewItemData);
    }

private:
    ShopManyItemContent& m_Content;
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    Node& m_BargainRoot = BindNode("BargainRoot");
    Node& m_RecommendRoot = BindNode("RecommendRoot");
    TextBase& m_CatchPhrase = Bind<TextBase>("CatchPhrase");
    TextBase& m_HeaderText = Bind<TextBase>("TitleRibbon/Title");
};

} // namespace Orlep
