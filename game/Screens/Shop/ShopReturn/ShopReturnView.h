/*
 * Shows one offer with the heading and decoration of a bargain or of a recommendation, and passes
 * on the taps from its content.
 */
#pragma once

#include "game/Screens/Common/DismissibleView.h"
#include "game/Screens/Common/IShopReturnRepository.h"
#include "game/Screens/Shop/Items/ShopContents.h"

namespace Orlep {

class ShopReturnView final : public DismissibleView {
public:
    struct Deps {
        const IClock& clock;
    };
    // The content needs the clock, so it is bound here, while the other nodes are bound by their
    // default initialisers.
    ShopReturnView(Node& node, Deps deps)
        : DismissibleView(node), m_Content(Bind<ShopManyItemContent>("Content", deps.clock)) {}

    Stream<ShopItemBuyParameter> onBuy() { return m_Content.onBuy(); }
    Stream<ShopItemBuyParameter> onDetail() { return m_Content.onDetail(); }

    void Set(const ShopViewItemData& viewItemData, ShopReturnRequest::ReturnType type) {
        const bool isBargain = type == ShopReturnRequest::ReturnType::Bargain;
        // Both roots are set each time, because the same view may show a bargain first and a
        // recommendation later; exactly one of them is switched on.
        m_BargainRoot.SetActive(isBargain);
        m_RecommendRoot.SetActive(!isBargain);
        m_CatchPhrase.SetKey(viewItemData.commercialKey);
        m_HeaderText.SetEntry("Shop", isBargain ? "STR_SHOP_BAGAIN" : "STR_SHOP_RECOMMEND");
        m_Content.Setup(viewItemData);
    }

private:
    ShopManyItemContent& m_Content;
    Node& m_BargainRoot = BindNode("BargainRoot");
    Node& m_RecommendRoot = BindNode("RecommendRoot");
    TextBase& m_CatchPhrase = Bind<TextBase>("CatchPhrase");
    TextBase& m_HeaderText = Bind<TextBase>("TitleRibbon/Title");
};

} // namespace Orlep
