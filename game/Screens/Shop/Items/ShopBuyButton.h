#pragma once

#include "framework/UI/Widgets.h"
#include "game/Screens/Common/Screens.h"
#include "game/Screens/Shop/Items/ShopViewItemData.h"

namespace Orlep {

/// A row's button: a price, a discount, a free reward, or sold out. Goes with the fragment ShopBuyButton.
class ShopBuyButton final : public Component {
public:
    using Component::Component;

    Stream<> onBuy() { return m_BuyButton.onClick(); }
    void Setup(const ShopViewItemData& row);
    void SetBuyed();

    /// The price as shown. A price in won gets a space between its sign and its digits.
    static std::string PriceText(const PriceEntry& price);
    /// The price before a discount of so many percent, struck out.
    static std::string NormalPriceText(const PriceEntry& price, int priceRate);

private:
    void ShowDiscount(bool isShown);

    ButtonBase& m_BuyButton = Bind<ButtonBase>();
    TextBase& m_PriceText = Bind<TextBase>("PriceText");
    TextBase& m_AnnounceText = Bind<TextBase>("AnnounceText");
    TextBase& m_RateText = Bind<TextBase>("RateText");
    TextBase& m_DiscountPriceText = Bind<TextBase>("DiscountPriceText");
    TextBase& m_NormalPriceText = Bind<TextBase>("NormalPriceText");
    Node& m_DiscountPrice = BindNode("DiscountPrice");
    Node& m_DiscountBadge = BindNode("DiscountBadge");
    Node& m_Badge = BindNode("Badge");
    Node& m_AnnounceIcon = BindNode("AnnounceIcon");
    Node& m_AnnounceSkipIcon = BindNode("AnnounceSkipIcon");
};

} // namespace Orlep
