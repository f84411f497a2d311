/*
 * Shows the paid and the free coins in two separate texts, as plain digits without separators:
 * 12500 is written as 12500.
 */
#pragma once

#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

class ShopCoinDetailView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;

    void UpdateCoinAmount(int paidCoin, int freeCoin) {
        m_PaidCoinAmountText.SetText(std::to_string(paidCoin));
        m_FreeCoinAmountText.SetText(std::to_string(freeCoin));
    }

private:
    TextBase& m_PaidCoinAmountText = Bind<TextBase>("PaidCoinAmount");
    TextBase& m_FreeCoinAmountText = Bind<TextBase>("FreeCoinAmount");
};

} // namespace Orlep
