/*
 * Tests the player's coins, story points and item stock, and how spending them is shown and
 * logged. The wallet fixture notes the coin number of each snapshot the controller sends, so a
 * test can tell a change of balance from a change on screen. The numbers rest on a start of 1000
 * coins and 3 of each item used here, unless a test sets its own.
 */
#include "game/Player/IItemStockController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/MockItemStockController.h"
#include "tests/doubles/MockDailyManager.h"
#include "tests/doubles/MockParameter.h"
#include "tests/doubles/MockPlayerDataController.h"
#include "tests/game/Player/PlayerTest.h"

namespace Orlep {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct WalletTest : PlayerTest {
    IPlayerDataController& wallet = Get<IPlayerDataController>();
    std::vector<int> shownCoins;
    // Declared after shownCoins, which the callback fills, so the list is built before the
    // subscription and outlives it.
    Engine::Subscription watching =
        wallet.onUpdate().Subscribe([this](PlayerViewData view) { shownCoins.push_back(view.coin); });
};

TEST_F(WalletTest, SpendsPaidCoinsFirstAndNeverMoreThanThereAre) {
    // Of 100 paid and 50 free coins, a price of 120 takes all the paid ones and 20 free. 151 is
    // one too many and changes nothing, and a price of 0 succeeds without a snapshot.
    const struct {
        int price;
        bool paid;
        int paidLeft, freeLeft;
        std::size_t snapshots;
    } cases[] = {{40, true, 60, 50, 1},
                 {120, true, 0, 30, 1},
                 {150, true, 0, 0, 1},
                 {151, false, 100, 50, 0},
                 {0, true, 100, 50, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.price);
        wallet.SetPlayerData({.paidCoin = 100, .freeCoin = 50});
        shownCoins.clear();
        EXPECT_EQ(wallet.SubCoin(expected.price), expected.paid);
        EXPECT_EQ(wallet.playerData().paidCoin, expected.paidLeft);
        EXPECT_EQ(wallet.playerData().freeCoin, expected.freeLeft);
        EXPECT_EQ(shownCoins.size(), expected.snapshots);
    }
    EXPECT_FALSE(wallet.SubFreeCoin(51));
}

TEST_F(WalletTest, BalancesStopAtBothEnds) {
    wallet.AddFreeCoin(-5000);
    EXPECT_EQ(wallet.GetHaveCoin(), 0);
    wallet.AddFreeCoin(INT_MAX);
    // One more coin of either sort would overflow the sum, so the total stays at INT_MAX, while
    // the view stops at 999999.
    wallet.AddFreeCoin(1);
    wallet.AddPaidCoin(1);
    EXPECT_EQ(wallet.GetHaveCoin(), INT_MAX);
    EXPECT_EQ(shownCoins.back(), 999999);

    wallet.playerData().storyPoint = 30;
    wallet.UseSP(50, LogAction::ReadEpisode);
    EXPECT_THAT(LoggedValues(LogDataId::StoryPoint), ElementsAre("0"));
}

TEST_F(WalletTest, TheHeaderTrailsAGainUntilUpdatesAreOnAgain) {
    wallet.SetEnableAutoUpdate(false);
    wallet.AddFreeCoin(300);
    // The view still has the old balance after this frame; the 300 coins show one frame after
    // updates are switched on.
    Play(1);
    EXPECT_THAT(shownCoins, ElementsAre(1000));
    EXPECT_EQ(wallet.CreateViewData().coin, 1000);

    wallet.SetEnableAutoUpdate(true);
    Play(1);
    EXPECT_EQ(wallet.CreateViewData().coin, 1300);
}

TEST(PlayerDoubles, AgreeWithTheRealTuningAndShowEveryGainAtOnce) {
    MockDailyManager day;
    day.AddCollectedCoin(10);
    EXPECT_EQ(day.GetRemainingCoin(), MockParameter().dailyCoinLimit - 10);

    MockPlayerDataController wallet;
    wallet.SetEnableAutoUpdate(false);
    wallet.AddFreeCoin(300);
    EXPECT_EQ(wallet.CreateViewData().coin, 300);
}

struct ItemStockTest : PlayerTest {
    IItemStockController& items = Get<IItemStockController>();
};

TEST_F(ItemStockTest, LogsOnlyWhatWasReallySpent) {
    // Three are in stock, so asking for four is refused and leaves no record; with one more the
    // same request succeeds.
    EXPECT_EQ(items.UseActiveHammer(4), -1);
    EXPECT_EQ(items.AddActiveHammer(1), 4);
    EXPECT_EQ(items.UseActiveHammer(4), 0);
    EXPECT_EQ(items.activeArrow(), 3);
    EXPECT_THROW(items.Count(LogItemId::FreeCoin), std::invalid_argument);

    const auto records = Logged<LogItem>();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(std::tuple(records[0].itemId, records[0].amount, records[0].totalAmount),
              std::tuple(LogItemId::ItemHammer, 4, 0));
}

TEST_F(ItemStockTest, AnUnlimitedItemIsFreeUntilItsPeriodEnds) {
    items.AddInfiniteBombTime(1h);
    EXPECT_EQ(items.AddInfiniteBombTime(1h), clock.Now() + 2h);
    EXPECT_EQ(items.UseSupportBomb(1), IItemStockController::s_Unlimited);
    EXPECT_EQ(items.UseSupportRocket(1), 2);

    // The end itself lies outside the period, so at exactly two hours a bomb is taken from the
    // three again.
    clock.Advance(2h);
    EXPECT_EQ(items.UseSupportBomb(1), 2);
}

TEST_F(ItemStockTest, TheEditorsBoardItemsNeverRunOut) {
    MockItemStockController editor(clock);
    // The call returns 12 - 1, yet the stock reads 12 afterwards.
    EXPECT_EQ(editor.UseActiveHammer(1), 11);
    EXPECT_EQ(editor.activeHammer(), 12);
    EXPECT_EQ(editor.UseSupportBomb(1), -1);
}

} // namespace

} // namespace Orlep
