/*
 * Runs the shop dialog, from building its rows to buying. OpenShop turns the layout into rows and
 * hands them to the presenter, whose streams come back to the handlers set up in the constructor.
 * A paid row goes straight to Grant, a free one only after its video has been earned, with
 * m_Reward carrying the row across that time.
 */
#include "game/Screens/Shop/Shop/Shop.h"

#include "game/Player/IPlayerDataController.h"
#include "game/Screens/Common/IMaskControllers.h"
#include "game/Screens/Common/WebPages.h"
#include "game/Screens/Shop/Shop/ShopPresenter.h"
#include "game/Services/IAdManager.h"

namespace Orlep {

using ItemType = ShopItemData::ItemType;

Shop::Shop(Deps deps) : ModalBase(deps.context, ModalIndex::Shop, deps.presenter), m_Deps(deps) {
    IShopPresenter& presenter = m_Deps.presenter;
    DismissOn(presenter.onClose());
    Listen(presenter.onBuy(), [this](const ShopItemBuyParameter& item) { OnBuy(item); });
    Listen(presenter.onDetail(), [this](const ShopItemBuyParameter& item) {
        PlayClick();
        m_Deps.checkout.ShowDetails(item, selfIndex());
    });
    Listen(presenter.onChangeTab(), [this](ShopType tab) {
        PlayClick();
        // Stored so that OpenShop starts on this tab the next time.
        m_Deps.repository.Set({.defaultTab = tab});
    });
    Listen(presenter.onCoinAmount(), [this] { modals().Push(ModalIndex::CoinDetail); });
    Listen(presenter.onLaw(), [this] { m_Deps.webPages.OpenSalesNotice(); });
    Listen(presenter.onPlatformStore(), [this] { m_Deps.webPages.OpenStorePage(); });
    Listen(m_Deps.player.onUpdate(),
           [&presenter](const PlayerViewData& player) { presenter.UpdateCoinAmount(player.coin); });
    Listen(m_Video.onEarned(), [this] { Grant(m_Reward); });
}

Shop::~Shop() {
    // Takes back the reservation that OpenShop may have made.
    m_Deps.ads.ReserveRewardMovie(false);
}

// After a failure the shop still counts as open, and the back key closes it. A shop that cannot open is a fault of the
// content or of the game, not an outage that the game expects: it is logged as an error, so that a test or the driver
// fails on it.
Task<> Shop::Begin() {
    try {
        co_await OpenShop();
    } catch (const std::exception& error) {
        loop().log().Error(error.what());
    }
}

Task<> Shop::OpenShop() {
    m_Deps.ads.HideBanner(true);
    const std::vector<ShopViewItemData> rows = BuildRows();
    // A video is reserved only if some row carries a badge.
    if (std::ranges::any_of(rows, &ShopViewItemData::isBadge)) m_Deps.ads.ReserveRewardMovie(true);
    m_Deps.networkMask.Setup();
    // This is no coroutine, so rows is gone once the task is returned; Open must be done with it
    // by then.
    return m_Deps.presenter.Open(m_Deps.repository.request().defaultTab, rows, m_Deps.player.CreateViewData().coin,
                                 ApiUtility::GetShopMode(m_Deps.remoteConfig, m_Deps.application.version()));
}

Task<> Shop::Close() {
    co_await ModalBase::Close();
    // The banner comes back on closing, except over the puzzle menu, where it stays hidden.
    m_Deps.ads.HideBanner(menus().activeIndex() == MenuIndex::Puzzle);
}

std::vector<ShopViewItemData> Shop::BuildRows() const {
    std::vector<ShopViewItemData> rows;
    // Counts labels across all tabs: after two labels on the first tab, numbered 0 and 1, the next
    // tab starts at 2.
    int labelCount = 0;
    for (const auto& [tab, items] : m_Deps.layout.datas()) {
        if (tab == ShopType::Bargain) continue;
        for (const ShopItemData& item : items) {
            if (item.itemType == ItemType::Label)
                rows.emplace_back(tab, item, labelCount++);
            else if (item.itemType == ItemType::Free)
                rows.push_back(m_Deps.checkout.FreeRow(tab, item, m_Video.hasAdSkip()));
            else if (auto row = m_Deps.checkout.PaidRow(tab, item, 0))
                rows.push_back(std::move(*row));
        }
    }
    return rows;
}

void Shop::OnBuy(const ShopItemBuyParameter& item) {
    PlayClick();
    Log("on buy " + item.bundleId);
    if (item.itemType == ItemType::Free) {
        // Kept because the reward arrives later through onEarned, which does not say which row it
        // was for.
        m_Reward = item;
        return m_Video.Start();
    }
    m_Deps.networkMask.On();
    // Lifts the mask on every way out, also when Grant throws.
    const ScopeGuard lift([this] { m_Deps.networkMask.Off(); });
    Grant(item);
}

void Shop::Grant(const ShopItemBuyParameter& item) {
    const bool wasGranted = m_Deps.checkout.Buy(item);
    // Asked after the purchase, so that a row whose stock this purchase used up is marked at once.
    // A free row then loses its tab badge too.
    if (!m_Deps.checkout.IsInStock(item)) {
        m_Deps.presenter.UpdateButtonBuyed(item.shopType, item.bundleId);
        if (item.itemType == ItemType::Free) m_Deps.presenter.UpdateTabBadge(item.shopType, false);
    }
    m_Deps.checkout.ShowOutcome(item, wasGranted, selfIndex());
}

} // namespace Orlep
