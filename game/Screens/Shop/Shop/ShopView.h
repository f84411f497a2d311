/*
 * Declares the shop view, which turns row data into contents under one scroll list and offers the
 * player's actions as streams. Set has to run before each opening, as Close destroys the rows. The
 * two update methods for tabs and buttons then adjust what Set has built.
 */
#pragma once

#include "engine/Services/IStringTables.h"
#include "engine/Ui/ScrollView.h"
#include "game/Data/IRemoteConfig.h"
#include "game/Screens/Common/DismissibleView.h"
#include "game/Screens/Shop/Items/ShopContents.h"
#include "game/Server/ApiUtility.h"

namespace Orlep {

class ShopView final : public DismissibleView {
public:
    struct Deps {
        const IClock& clock;
        IStringTables& strings;
        const IRemoteConfig& remoteConfig;
    };
    ShopView(Node& node, Deps deps);

    Stream<ShopItemBuyParameter> onBuy() { return m_OnBuy; }
    Stream<ShopItemBuyParameter> onDetail() { return m_OnDetail; }
    /// Every click on a tab, also on the one that is shown.
    Stream<ShopType> onChangeTab();
    Stream<> onCoinAmount() { return m_CoinAmountButton.onClick(); }
    // Two buttons lead to the same notice; Set decides for each on its own whether it is shown,
    // one by locale and the other by remote config.
    Stream<> onLaw() { return Merge(m_LawButton1.onClick(), m_LawButton2.onClick()); }
    Stream<> onPlatformStore() { return m_ToStoreButton.onClick(); }

    /// A shop that is closed shows its notice and no rows.
    void Set(ShopType shopType, const std::vector<ShopViewItemData>& rows, int coinAmount, ShopMode shopMode);
    void UpdateCoinAmount(int amount) { m_CoinAmountText.SetText(std::to_string(amount)); }
    void UpdateTabBadge(ShopType shopType, bool visible);
    void UpdateButtonBuyed(ShopType shopType, const std::string& bundleId);
    Task<> Close() override;

private:
    // Ties a content to its tab and bundle, so that ShowTab and UpdateButtonBuyed can find it.
    struct Row {
        ShopType shopType;
        std::string bundleId;
        // Not owned: the content lives in the node tree under m_List and is valid until
        // DestroyRows.
        ShopContentBase* content;
    };

    void AddRow(const ShopViewItemData& row);
    ShopContentBase& CreateContent(const ShopViewItemData& row);
    // Fills the content, forwards its buy clicks and returns the same object, so that
    // CreateContent can end with this call.
    ShopBundleContent& Offer(ShopBundleContent& content, const ShopViewItemData& row);
    void DestroyRows();
    void ShowTab(ShopType shopType);

    Deps m_Deps;
    ToggleBase& m_CoinButton = Bind<ToggleBase>("CoinTab");
    ToggleBase& m_RecommendButton = Bind<ToggleBase>("RecommendTab");
    Node& m_CoinBadge = BindNode("CoinBadge");
    Node& m_RecommendBadge = BindNode("RecommendBadge");
    ScrollView& m_List = Bind<ScrollView>("List");
    ButtonBase& m_LawButton1 = Bind<ButtonBase>("LawButton1");
    ButtonBase& m_LawButton2 = Bind<ButtonBase>("LawButton2");
    ButtonBase& m_ToStoreButton = Bind<ButtonBase>("ToStoreButton");
    ButtonBase& m_CoinAmountButton = Bind<ButtonBase>("CoinAmountButton");
    TextBase& m_CoinAmountText = Bind<TextBase>("CoinAmountButton/Value");
    // Set compares the mode with each of the three roots, so at most one of them is active.
    Node& m_NormalRoot = BindNode("NormalRoot");
    Node& m_MaintenanceRoot = BindNode("MaintenanceRoot");
    Node& m_VersionRoot = BindNode("VersionRoot");
    std::vector<Row> m_Rows;
    // These subjects stay while rows come and go, so a listener subscribes once and also hears
    // rows that are created later.
    Subject<ShopItemBuyParameter> m_OnBuy;
    Subject<ShopItemBuyParameter> m_OnDetail;
};

} // namespace Orlep
