/*
 * Displays one bundle with its price and the player's coins, and reports purchases and requests
 * for coins. Set comes first, since the bundle it stores supplies both the price to compare with
 * and the id to report.
 */
#pragma once

#include "game/Economy/BundleData.h"
#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

class ItemSaleView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;

    Stream<LogBundleId> onBuyItem();
    /// The coin button, or the buy button while the coins are short.
    Stream<> onCoin();

    void Set(const LogBundleData& bundle, int coin);
    void UpdateCoinAmount(int coin);

private:
    ButtonBase& m_BuyButton = Bind<ButtonBase>("BuyButton");
    // Sits on the same node as the button, to catch taps while the button isn't interactable.
    PointerEvents& m_BuyButtonTaps = Bind<PointerEvents>("BuyButton");
    ButtonBase& m_CoinButton = Bind<ButtonBase>("CoinButton");
    TextBase& m_CoinAmount = Bind<TextBase>("CoinButton/Value");
    TextBase& m_Name = Bind<TextBase>("Title");
    TextBase& m_Description = Bind<TextBase>("Description");
    TextBase& m_ItemAmount = Bind<TextBase>("ItemAmount");
    TextBase& m_Price = Bind<TextBase>("BuyButton/Price");
    Image& m_ItemImage = Bind<Image>("ItemImage");
    // A copy, so the view doesn't depend on the caller's bundle staying alive.
    LogBundleData m_BundleData;
};

} // namespace Orlep
