/*
 * Buys from the shop, the item sale and the bargain offer, and checks the coins, items, dialogs
 * and banners that result. Tests start with EnterStore, whose options set coins, stage or saved
 * data, and run the purchase as a script; prices and shop status are overlaid before entering.
 * ShopConfirmView is the dialog that ends a purchase, so scripts wait for it before reading
 * amounts. The last test needs no store and checks the price texts alone.
 */
#include "engine/Ui/ScrollView.h"
#include "game/Player/IItemStockController.h"
#include "game/Screens/Common/IShopReturnRepository.h"
#include "game/Screens/Shop/Items/ShopBuyButton.h"
#include "game/Services/IAdManager.h"
#include "tests/support/StoreTest.h"

namespace Orlep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public StoreTest {
public:
    // Waits for the list to be there, then scrolls until the row is in the middle, so that a row
    // further down can be tapped.
    void OpenAt(const std::string& row) {
        Do("tap ShopButton\n wait RecommendTab");
        NodeNamed("List").Get<ScrollView>()->CenterOn(NodeNamed(row));
    }
};

TEST_F(ShopTest, ACoinPackIsOneHeapWhoseFreePartIsKeptApart) {
    EnterStore({});
    Do("tap CoinButton\n tap BUNDLE_COIN2/BuyButton\n wait ShopConfirmView/CloseButton");
    // The dialog shows the whole heap, 1200 paid and 100 free coins; the detail view opened below
    // lists the paid part by itself.
    EXPECT_EQ(TextOf("ShopConfirmView/BaseValueText"), "1300");
    EXPECT_EQ(TextOf("ShopConfirmView/FreeValueText"), "100");
    Do("back\n tap CoinAmountButton\n wait ShopCoinDetailView/CloseButton");
    EXPECT_EQ(TextOf("PaidCoinAmount"), "1200");
}

TEST_F(ShopTest, TheItemsOfAPurchaseShowOnceItsDialogHasSprungOpen) {
    EnterStore({});
    // Counts the items as shown only when they exist and are fully opaque, so a half-faded list
    // still counts as hidden.
    const auto itemsShown = [this] {
        const Node& items = NodeNamed("ShopConfirmView/ContentRoot");
        return !items.children().empty() && items.opacity() == 1;
    };
    Do("tap CoinButton\n press BUNDLE_COIN2/BuyButton\n release");
    int openingFrames = 0;
    // Steps one frame at a time until the close button can be touched, which marks the end of the
    // opening. The limit of 120 frames keeps a dialog that never opens from hanging the test.
    for (int frame = 0; frame < 120 && !CanTouch("ShopConfirmView/CloseButton"); ++frame) {
        if (IsShown("ShopConfirmView/ContentRoot")) {
            EXPECT_FALSE(itemsShown()) << "frame " << frame;
            ++openingFrames;
        }
        Do("frames 1");
    }
    // Makes sure the loop really saw the opening; otherwise the check inside it might never have
    // run.
    EXPECT_GT(openingFrames, 5);
    EXPECT_TRUE(itemsShown());
}

TEST_F(ShopTest, ALastingEffectStaysSoldOut) {
    EnterStore({});
    Do("tap ShopButton\n tap BUNDLE_AD_ERASE/BuyButton\n wait ShopConfirmView/CloseButton\n back\n frames 30");
    EXPECT_FALSE(CanTouch("BUNDLE_AD_ERASE/BuyButton"));
    // The restart shows that the purchase was saved and not merely remembered by the open shop.
    Do("restart\n tap ShopButton\n wait RecommendTab");
    EXPECT_EQ(TextOf("BUNDLE_AD_ERASE/PriceText"), "Sold Out");
}

TEST_F(ShopTest, TheFreeCoinsWaitForAVideoThatCanBeShown) {
    EnterStore({});
    OpenAt("BUNDLE_FREE_COIN");
    // Advertisements have not been started yet, so the tap ends in a dialog to be confirmed and
    // pays nothing.
    Do("tap BUNDLE_FREE_COIN/BuyButton\n tap YesButton\n frames 30");
    EXPECT_EQ(state().coins, 0);

    Get<IAdManager>().InitAd();
    Do("frames 30\n tap BUNDLE_FREE_COIN/BuyButton\n wait ShopConfirmView/CloseButton");
    EXPECT_EQ(state().coins, 50);
}

TEST_F(ShopTest, TheFreeCoinsComeWithoutAVideoToWhoeverSkipsThem) {
    EnterStore({.edit = [](SaveData& save) { save.shopUserData.effectAdSkip = 1; }});
    OpenAt("BUNDLE_FREE_COIN");
    Do("tap BUNDLE_FREE_COIN/BuyButton\n wait ShopConfirmView/CloseButton\n back\n frames 30");
    EXPECT_EQ(state().coins, 50);
    EXPECT_FALSE(IsShown("RecommendBadge") || CanTouch("BUNDLE_FREE_COIN/BuyButton"));
    // 86400 seconds are one day, after which the free coins are on offer again and the badge
    // returns.
    Do("back\n frames 30\n clock +86400");
    OpenAt("BUNDLE_FREE_COIN");
    EXPECT_TRUE(IsShown("RecommendBadge"));
}

TEST_F(ShopTest, AClosedShopShowsItsNoticeAndNoRows) {
    Overlay("config/remote.json", R"({"SHOP_STATUS": 0})");
    EnterStore({});
    Open(ModalIndex::Shop);
    EXPECT_TRUE(IsShown("MaintenanceRoot"));
    EXPECT_FALSE(IsShown("BuyButton"));
}

TEST_F(ShopTest, TheItemSaleSellsWhatThePlayerCanPayForAndOtherwiseLeadsToCoins) {
    // The item stock is emptied, so that the puzzle dialog offers to buy and the three rockets
    // below come from this purchase. 1000 coins less 900 leave 100.
    EnterStore({.stageNum = 30, .coins = 1000, .edit = [](SaveData& save) { save.itemStockData = {}; }});
    Do(R"(tap PuzzleButton
          tap RocketItem/BuyButton
          tap ItemSaleView/BuyButton
          tap ShopConfirmView/CloseButton
          frames 60)");
    EXPECT_EQ(Get<IItemStockController>().supportRocket(), 3);
    EXPECT_EQ(state().coins, 100);
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::PuzzleStart));

    Do("tap BombItem/BuyButton\n wait ItemSaleView/CoinButton");
    // 100 coins do not cover another sale. The tap goes to the place of the buy button rather than
    // to the button by name, and must lead to the coin packs without taking anything. Offline, the
    // coin button opens the Offline dialog on top of the sale instead.
    Tap(PointOf(NodeNamed("ItemSaleView/BuyButton")));
    Do("wait BUNDLE_COIN1/BuyButton\n back\n frames 30\n offline\n tap ItemSaleView/CoinButton\n frames 30");
    EXPECT_EQ(state().coins, 100);
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::PuzzleStart, ModalIndex::ItemSale, ModalIndex::Offline));
}

TEST_F(ShopTest, BuyingTheBargainClosesItsOfferAndTakesItsBannerDown) {
    EnterStore({});
    Do("tap BargainButton\n wait ShopReturnView/BuyButton");
    EXPECT_TRUE(IsShown("ShopReturnView/TimeLimit"));
    // The details open in ShopConfirmView as well, so it is closed twice: once after looking and
    // once after buying.
    Do("tap DetailButton\n tap ShopConfirmView/CloseButton\n tap ShopReturnView/BuyButton\n tap "
       "ShopConfirmView/CloseButton\n frames 60");
    EXPECT_THAT(state().modals, IsEmpty());
    EXPECT_FALSE(IsShown("BargainButton"));
}

TEST_F(ShopTest, AnOfferWithoutAPriceLeavesUnshown) {
    // Empties the price list before the store loads it, so the bargain has nothing to show. It
    // must log this, withdraw its request and leave no dialog behind.
    Overlay("config/prices.json", "{}");
    EnterStore({});
    Do("tap BargainButton\n frames 30");
    EXPECT_TRUE(HasLogged("There is no price"));
    EXPECT_FALSE(Get<IShopReturnRepository>().request().active);
    EXPECT_THAT(state().modals, IsEmpty());
}

TEST(ShopPrices, AreSpacedInWonAndStruckOutBeforeADiscount) {
    // Won amounts get one space between sign and number, whichever side the sign is on, and lose
    // outer spaces. Yen stays as it came.
    EXPECT_EQ(ShopBuyButton::PriceText({"₩1,200", {}, "KRW"}), "₩ 1,200");
    EXPECT_EQ(ShopBuyButton::PriceText({" 1,200원", {}, "KRW"}), "1,200 원");
    EXPECT_EQ(ShopBuyButton::PriceText({"¥1,200", {}, "JPY"}), "¥1,200");
    // 1.50 is what remains after 50 percent off, so the normal price is 1.50 / 0.5 = 3, written
    // without decimals.
    EXPECT_EQ(ShopBuyButton::NormalPriceText({"$1.50", *Decimal::Parse("1.50"), "USD"}, 50), "<s>$3</s>");
}

} // namespace
} // namespace Orlep
