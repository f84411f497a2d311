#pragma once

#include "game/Player/IPlayerDataController.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Shop/ShopCoinDetail/ShopCoinDetailPresenter.h"

namespace Orlep {

/// How the player's coins divide into paid and free ones. It closes silently, and not by the back key.
class ShopCoinDetail final : public ModalBase {
public:
    ShopCoinDetail(const ScreenContext& context, IShopCoinDetailPresenter& presenter, IPlayerDataController& player)
        : ModalBase(context, ModalIndex::CoinDetail, presenter), m_Presenter(presenter), m_Wallet(player.playerData()) {
        Listen(presenter.onClose(), [this] { modals().Pop(); });
        Listen(player.onUpdate(), [this] { m_Presenter.UpdateCoinAmount(m_Wallet.paidCoin, m_Wallet.freeCoin); });
    }

    Task<> Begin() override { return m_Presenter.Open(m_Wallet.paidCoin, m_Wallet.freeCoin); }

private:
    IShopCoinDetailPresenter& m_Presenter;
    const PlayerData& m_Wallet;
};

} // namespace Orlep
