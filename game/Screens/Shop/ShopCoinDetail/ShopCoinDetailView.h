#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class ShopCoinDetailView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }
    void UpdateCoinAmount(int paidCoin, int freeCoin) {
        m_PaidCoinAmountText.SetText(std::to_string(paidCoin));
        m_FreeCoinAmountText.SetText(std::to_string(freeCoin));
    }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    TextBase& m_PaidCoinAmountText = Bind<TextBase>("PaidCoinAmount");
    TextBase& m_FreeCoinAmountText = Bind<TextBase>("FreeCoinAmount");
};

} // namespace Orlep
