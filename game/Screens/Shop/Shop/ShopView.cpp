/*
 * Builds the shop's rows as scene nodes and switches between two tabs by showing and hiding them.
 * Set clears the old rows, picks the root for the shop's mode and, in normal mode, creates the
 * contents of both tabs at once. Clicks inside a row are published again through the view's own
 * subjects, so listeners need not know the rows.
 */
#include "game/Screens/Shop/Shop/ShopView.h"

#include "engine/Scene/World.h"

namespace Orlep {

ShopView::ShopView(Node& node, Deps deps) : DismissibleView(node), m_Deps(deps) {
    // The view switches tabs by itself; the presenter relays the same clicks so that the modal can
    // store the choice.
    Listen(onChangeTab(), [this](ShopType tab) { ShowTab(tab); });
}

Stream<ShopType> ShopView::onChangeTab() {
    return Merge(m_CoinButton.onClick().As(ShopType::Coin), m_RecommendButton.onClick().As(ShopType::Recommend));
}

void ShopView::Set(ShopType shopType, const std::vector<ShopViewItemData>& rows, int coinAmount, ShopMode shopMode) {
    // The view may be reused, and without this the rows would pile up. It also leaves the list
    // empty when the early return below is taken.
    DestroyRows();
    UpdateCoinAmount(coinAmount);
    m_NormalRoot.SetActive(shopMode == ShopMode::Normal);
    m_MaintenanceRoot.SetActive(shopMode == ShopMode::Maintenance);
    m_VersionRoot.SetActive(shopMode == ShopMode::Version);
    m_LawButton1.SetActive(m_Deps.strings.locale() == "ja");
    m_LawButton2.SetActive(m_Deps.remoteConfig.GetInt("SHOW_PAYMENT_SERVICES_ACT") == 1);
    if (shopMode != ShopMode::Normal) return;

    // Cleared before the rows are added, because AddRow only ever switches a badge on.
    for (const ShopType tab : {ShopType::Coin, ShopType::Recommend}) UpdateTabBadge(tab, false);
    for (const ShopViewItemData& row : rows) AddRow(row);
    // Comes last, since it shows and hides only the rows that already exist.
    ShowTab(shopType);
}

Task<> ShopView::Close() {
    co_await ModalViewBase::Close();
    // The rows go only after the closing has finished, so they do not vanish while it is under
    // way.
    DestroyRows();
}

void ShopView::UpdateTabBadge(ShopType shopType, bool visible) {
    if (shopType == ShopType::Coin) m_CoinBadge.SetActive(visible);
    if (shopType == ShopType::Recommend) m_RecommendBadge.SetActive(visible);
}

void ShopView::UpdateButtonBuyed(ShopType shopType, const std::string& bundleId) {
    for (const Row& row : m_Rows) {
        // The search goes on after a match, so duplicate rows are all marked.
        if (row.shopType == shopType && row.bundleId == bundleId) row.content->SetBuyed();
    }
}

void ShopView::AddRow(const ShopViewItemData& row) {
    ShopContentBase& content = CreateContent(row);
    content.node().SetName(row.layout.bundleId);
    m_Rows.push_back({row.shopType, row.layout.bundleId, &content});
    if (row.isBadge) UpdateTabBadge(row.shopType, true);
}

ShopContentBase& ShopView::CreateContent(const ShopViewItemData& row) {
    const auto create = [this](std::string_view layout) -> Node& {
        return world().Instantiate(layout, m_List.content());
    };
    if (row.layout.itemType == ShopItemData::ItemType::Label) {
        auto& label = create("ShopLabelContent").Add<ShopLabelContent>();
        label.Setup(row.layout.labelType, row.itemKey);
        return label;
    }
    // Exactly one icon takes the single layout; none or several take the pack layout, which also
    // offers details.
    if (row.items.icons.size() == 1) return Offer(create("ShopItemContent").Add<ShopItemContent>(), row);

    auto& pack = create("ShopManyItemContent").Add<ShopManyItemContent>(m_Deps.clock);
    pack.Listen(pack.onDetail(), [this](const ShopItemBuyParameter& item) { m_OnDetail.Publish(item); });
    return Offer(pack, row);
}

ShopBundleContent& ShopView::Offer(ShopBundleContent& content, const ShopViewItemData& row) {
    content.Setup(row);
    content.Listen(content.onBuy(), [this](const ShopItemBuyParameter& item) { m_OnBuy.Publish(item); });
    return content;
}

void ShopView::DestroyRows() {
    // The entries point into the nodes destroyed next, so they are dropped first.
    m_Rows.clear();
    m_List.content().DestroyChildren();
}

// Puts the toggle on without notifying, so that a switch made by code does not count as a change
// by the player.
void ShopView::ShowTab(ShopType shopType) {
    (shopType == ShopType::Coin ? m_CoinButton : m_RecommendButton).SetOnWithoutNotify(true);
    for (const Row& row : m_Rows) row.content->SetActive(row.shopType == shopType);
    m_List.SetVerticalPosition(1);
}

} // namespace Orlep
