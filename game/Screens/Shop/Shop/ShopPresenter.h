/*
 * Carries the shop's data to its view and the view's clicks back to the modal. Open fills the view
 * and then opens it, and the update methods change single parts of it afterwards. The view is kept
 * between openings, so each opening has to set it anew.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Shop/Shop/ShopView.h"

namespace Orlep {

class IShopPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Stream<ShopItemBuyParameter> onBuy() = 0;
    virtual Stream<ShopItemBuyParameter> onDetail() = 0;
    virtual Stream<ShopType> onChangeTab() = 0;
    virtual Stream<> onCoinAmount() = 0;
    virtual Stream<> onLaw() = 0;
    virtual Stream<> onPlatformStore() = 0;
    virtual void UpdateCoinAmount(int amount) = 0;
    // Sets the badge of one tab and leaves the other as it is.
    virtual void UpdateTabBadge(ShopType shopType, bool visible) = 0;
    // The tab is given along with the id, as the view marks only rows that match in both.
    virtual void UpdateButtonBuyed(ShopType shopType, const std::string& bundleId) = 0;
    virtual Task<> Open(ShopType shopType, const std::vector<ShopViewItemData>& rows, int coinAmount,
                        ShopMode shopMode) = 0;
};

class ShopPresenter final : public ClosablePresenter<ShopView, IShopPresenter> {
public:
    ShopPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "ShopView", AfterClose::Keep) {}

    Task<> Open() override { return RefuseOpenAFrameLater(*this); }

    Stream<ShopItemBuyParameter> onBuy() override { return Relay(&ShopView::onBuy); }
    Stream<ShopItemBuyParameter> onDetail() override { return Relay(&ShopView::onDetail); }
    Stream<ShopType> onChangeTab() override { return Relay(&ShopView::onChangeTab); }
    Stream<> onCoinAmount() override { return Relay(&ShopView::onCoinAmount); }
    Stream<> onLaw() override { return Relay(&ShopView::onLaw); }
    Stream<> onPlatformStore() override { return Relay(&ShopView::onPlatformStore); }
    void UpdateCoinAmount(int amount) override {
        // Coins can change while no view has been made yet. Skipping that loses nothing, since
        // Open brings the current amount.
        if (hasView()) view().UpdateCoinAmount(amount);
    }
    void UpdateTabBadge(ShopType shopType, bool visible) override {
        if (hasView()) view().UpdateTabBadge(shopType, visible);
    }
    void UpdateButtonBuyed(ShopType shopType, const std::string& bundleId) override {
        if (hasView()) view().UpdateButtonBuyed(shopType, bundleId);
    }
    Task<> Open(ShopType shopType, const std::vector<ShopViewItemData>& rows, int coinAmount,
                ShopMode shopMode) override {
        // Set runs to its end before the opening starts, so the view never opens with the rows of
        // the last visit.
        EnsureView().Set(shopType, rows, coinAmount, shopMode);
        return OpenView();
    }
};

} // namespace Orlep
