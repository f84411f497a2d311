/*
 * Ties the offer dialog to the lottery, the shop layout, the checkout and the closing of the
 * receipt.
 */
#pragma once

#include "game/Screens/Common/IShopReturnRepository.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Shop/ShopCheckout.h"

namespace Orlep {

class ILotteryDataManager;
class IShopConfirm;
class IShopReturnPresenter;

/// Presents the current bargain or recommended bundle.
class ShopReturn final : public ModalBase {
public:
    struct Deps {
        const ScreenContext& context;
        IShopReturnPresenter& presenter;
        IShopReturnRepository& repository;
        ILotteryDataManager& lottery;
        const IShopDataRepository& layout;
        const IShopConfirm& confirm;
        ShopCheckout& checkout;
        const IClock& clock;
    };
    explicit ShopReturn(Deps deps);

    Task<> Begin() override;
    Task<> Close() override;

private:
    // Reads the request afresh at each call, so its type must not change while the dialog is up.
    bool isBargain() const { return m_Deps.repository.request().type == ShopReturnRequest::ReturnType::Bargain; }
    ShopViewItemData DrawOffer() const;
    void Buy(const ShopItemBuyParameter& item);
    void Leave();

    Deps m_Deps;
    // Becomes true once the presenter's Open has returned without throwing; until then Close has
    // nothing to do.
    bool m_IsShown = false;
};

} // namespace Orlep
