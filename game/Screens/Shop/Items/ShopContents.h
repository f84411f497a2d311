/*
 * Defines the shop's row components: a heading, a plain item and a large pack, the last two
 * sharing a base that sells. Setup copies the row's purchase parameter into the component, and a
 * later click reports that copy. The shop can therefore tell which bundle was pressed without
 * asking the row for more.
 */
#pragma once

#include "game/Screens/Common/TimeLimitView.h"
#include "game/Screens/Shop/Items/ShopBuyButton.h"
#include "game/Screens/Shop/Items/ShopManyItemIcons.h"

namespace Orlep {

/// A row of the shop. Each kind goes with the layout of its name.
class ShopContentBase : public Component {
public:
    using Component::Component;

    // Does nothing by default, so it can be called on a heading, which has nothing to sell.
    virtual void SetBuyed() {}
};

/// A section's heading.
class ShopLabelContent final : public ShopContentBase {
public:
    using ShopContentBase::ShopContentBase;

    void Setup(ShopItemData::LabelType labelType, const std::string& textKey);

private:
    Image& m_Bg = Bind<Image>("Sign");
    TextBase& m_Text = Bind<TextBase>("Sign/Title");
};

/// What the rows that sell something share.
class ShopBundleContent : public ShopContentBase {
public:
    using ShopContentBase::ShopContentBase;

    Stream<ShopItemBuyParameter> onBuy() { return Reported(m_BuyButton.onBuy()); }
    // An override must call this version, or the button and the reported parameter keep the values
    // of the earlier row.
    virtual void Setup(const ShopViewItemData& row);
    void SetBuyed() override { m_BuyButton.SetBuyed(); }

protected:
    // The parameter is read at the click and not at the subscription, so a row that is set up
    // again reports its new bundle. The stream captures this component and must not be used after
    // it is gone.
    Stream<ShopItemBuyParameter> Reported(const Stream<>& clicks) const {
        return clicks.Select([this] { return m_BuyParameter; });
    }

    TextBase& m_NameText = Bind<TextBase>("NameText");

private:
    TextBase& m_DescriptionText = Bind<TextBase>("DescriptionText");
    ShopBuyButton& m_BuyButton = Bind<ShopBuyButton>("BuyButton");
    ShopItemBuyParameter m_BuyParameter;
};

// A row with a single icon group on top of the shared texts and button.
class ShopItemContent final : public ShopBundleContent {
public:
    using ShopBundleContent::ShopBundleContent;

    void Setup(const ShopViewItemData& row) override;

private:
    ShopManyItemIconA& m_IconRoot = Bind<ShopManyItemIconA>("IconRoot");
};

// A pack with a header, a companion, a backdrop, an optional time limit and several icon groups.
class ShopManyItemContent final : public ShopBundleContent {
public:
    // The timer is bound here and not beside its declaration, because it needs the clock that is
    // passed in.
    ShopManyItemContent(Node& node, const IClock& clock)
        : ShopBundleContent(node), m_TimeLimitView(Bind<TimeLimitView>("TimeLimit", clock)) {}

    // Carries the same parameter as onBuy, so only the choice of stream tells a look at the
    // details from a purchase.
    Stream<ShopItemBuyParameter> onDetail() { return Reported(m_DetailButton.onClick()); }
    void Setup(const ShopViewItemData& row) override;

private:
    void Arrange(ShopIcons icons);

    TimeLimitView& m_TimeLimitView;
    Image& m_BgImage = Bind<Image>("Card");
    Image& m_Header = Bind<Image>("Header");
    Node& m_Grandma = BindNode("Grandma");
    Node& m_Tobeli = BindNode("Tobeli");
    ButtonBase& m_DetailButton = Bind<ButtonBase>("DetailButton");
    ShopManyItemIconA& m_MainContent = Bind<ShopManyItemIconA>("MainContent");
    // One group for each arrangement of the icons after the first; Arrange fills the one that
    // suits their number.
    ShopManyItemIconA& m_SubContentA = Bind<ShopManyItemIconA>("SubContentA");
    ShopManyItemIconB& m_SubContentB = Bind<ShopManyItemIconB>("SubContentB");
    ShopManyItemIconC& m_SubContentC = Bind<ShopManyItemIconC>("SubContentC");
    ShopManyItemIconD& m_SubContentD = Bind<ShopManyItemIconD>("SubContentD");
};

} // namespace Orlep
