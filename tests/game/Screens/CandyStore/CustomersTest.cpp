/*
 * Plays the candy store with paying customers and checks what reaches the wallet, the day's
 * takings, the save and the screen. A test fixes what a customer is worth, enters the store with
 * customers already in the save, then taps, jumps the clock or kills the game. The day's stock
 * caps what customers can pay, so worths are picked to fall under it or to run over it. The
 * parameterized tests at the end follow one figure frame by frame, from its arrival until its node
 * is gone.
 */
#include "game/Player/ICollectionManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Screens/CandyStore/Customer/CustomerMotion.h"
#include "tests/game/Screens/CandyStore/CandyStoreTest.h"

namespace Orlep {
namespace {

using testing::ElementsAre;
using CustomersTest = CandyStoreTest;

TEST_F(CustomersTest, ATappedCustomerPaysOnceCoinByCoinAndLeaves) {
    UseCustomersWorth(7);
    EnterStore({.edit = Waiting(1)});
    TapCustomer();
    // A second tap on the same figure while it is paying: the total stays at 7, where a second
    // payment would make 14.
    Tap(PointOf(NodeNamed(Figure)) - Vec2{0, 60});

    const std::vector<std::string> shown = WatchCounter("CoinCounter", 5);
    EXPECT_THAT(shown, ElementsAre("0", "1", "2", "3", "4", "5", "6", "7"));
    EXPECT_EQ(player().freeCoin, 7);
    EXPECT_EQ(Get<IDailyManager>().collectedCoin(), 7);
    EXPECT_TRUE(Get<ICollectionManager>().IsOwned(2));
    EXPECT_TRUE(IsShown("CollectionNew"));
    EXPECT_EQ(customerCount(), 0);
    EXPECT_TRUE(Get<IPlayerDataController>().enableAutoUpdate());
}

TEST_F(CustomersTest, ASaveStraightAfterTheTapHoldsThePaymentOnce) {
    UseCustomersWorth(7);
    EnterStore({.edit = Waiting(2)});
    TapCustomer();
    // Going to the background saves the game while the coins are still due to fly. The frames
    // after the return let a late credit show itself, which would make 14.
    Do("background\nforeground\nframes 300");
    EXPECT_EQ(player().freeCoin, 7);

    Tap(Figure);
    Do("background\nkill\nwait PuzzleButton");
    EXPECT_EQ(player().freeCoin, 14);
    EXPECT_EQ(Get<IDailyManager>().collectedCoin(), 14);
    EXPECT_EQ(customerCount(), 0);
}

TEST_F(CustomersTest, AHoveringMousePaysNothingButASlidingFingerDoes) {
    UseCustomersWorth(3);
    EnterStore({.edit = Waiting(1)});
    PassSeconds(2);
    // Worked out anew at each call, because the figure keeps walking between the moves.
    const auto chest = [&] { return PointOf(NodeNamed(Figure)) - Vec2{0, 90}; };
    Move(chest());
    EXPECT_EQ(Get<IDailyManager>().collectedCoin(), 0);

    Press(Vec2{540, 300});
    Move(chest());
    EXPECT_EQ(Get<IDailyManager>().collectedCoin(), 3);
}

TEST_F(CustomersTest, SellingOutWarnsEmptiesTheShelvesAndOffersARestock) {
    UseCustomersWorth(65);
    EnterStore({.edit = Waiting(3)});
    // Three customers at 65 would make 195, but the sum stops at the stock of 150.
    EXPECT_EQ(Get<ICustomerManager>().GetUncollectedCoin(), 150);
    EXPECT_TRUE(IsShown("Stock_HaFull"));
    EXPECT_FALSE(IsShown("StockButton"));

    while (Get<IDailyManager>().GetRemainingCoin() > 0) TapCustomer();
    WaitForAnnouncement("Sold out");
    EXPECT_FALSE(IsShown("Stock_FHalf"));
    EXPECT_EQ(TextOf("CoinCounter"), "150");
    EXPECT_THAT(TextOf("StockTime"), testing::StartsWith("16:59:"));

    JumpClock(17h);
    Frames();
    EXPECT_TRUE(IsShown("Stock_HaFull"));
    EXPECT_FALSE(IsShown("StockButton"));
}

TEST_F(CustomersTest, AnAbsenceBringsOneAMinuteAndALongOneRedrawsThem) {
    UseCustomersWorth(2);
    EnterStore({.edit = Waiting(1)});
    // 420 seconds bring seven customers, who join the one from the save.
    Do("background\nclock +420\nforeground");
    EXPECT_EQ(customerCount(), 8);
    EXPECT_FALSE(Get<ICustomerManager>().CheckUniqueGuid("0"));

    Do("background\nclock +1800\nforeground");
    // The guid "0" is free again, so the customer from the save was replaced. Thirty more a minute
    // apart would have made 38, not 16.
    EXPECT_TRUE(Get<ICustomerManager>().CheckUniqueGuid("0"));
    EXPECT_EQ(customerCount(), 16);
    EXPECT_EQ(NodeNamed("Inside/Customers").children().size(), 8U);
}

TEST_F(CustomersTest, TheTimerStopsBringingThemWhenTheStockIsSpokenFor) {
    UseCustomersWorth(70);
    EnterStore({});
    PassSeconds(120);
    // Two customers speak for 140 of the 150, which leaves 10 and lets a third come. After that
    // nothing is left to spawn for.
    EXPECT_EQ(customerCount(), 3);
    EXPECT_EQ(Get<IDailyManager>().GetSpawnableCoin(), 0);
}

TEST_F(CustomersTest, LoadingDropsAnUnknownKindAndDrawsThePlaceholders) {
    EnterStore({.edit = [](SaveData& save) {
        save.customerDataList = {{"stranger", 999, CustomerData::State::Payment, true, Season::Spring},
                                 CustomerSaveData::Placeholder(),
                                 CustomerSaveData::Placeholder()};
    }});
    const std::vector<CustomerSaveData> present = Get<ICustomerManager>().GetCustomerListForSave();
    ASSERT_EQ(present.size(), 2U);
    EXPECT_EQ(present[0].guid.size(), 32U);
    EXPECT_EQ(present[1].state, CustomerData::State::Payment);
}

TEST_F(CustomersTest, EveryKindHasAFigureForEachOfItsSeasons) {
    options().scene = "Game";
    for (const CustomerMasterData& kind : Get<MasterTable<CustomerMasterData>>()) {
        for (const Season season : kind.seasonList)
            EXPECT_TRUE(world().Instantiate(Format("Customer{0:00}", kind.imageId)).Find(NameOf(season))) << kind.id;
    }
}

struct MovementTest : CandyStoreTest, testing::WithParamInterface<char> {};

TEST_P(MovementTest, ArrivesAtTheFrontStrollsWithinReachAndLeavesTheScreen) {
    UseCustomersWorth(1, GetParam());
    EnterStore({.edit = Waiting(1)});
    const Handle<Node> figure = NodeNamed(Figure);
    Vec2 lowest;
    Vec2 last = figure->worldPosition();
    float strolled = 0;
    for (int frame = 0; frame < 40 * options().fps; ++frame, Frames()) {
        const Vec2 position = figure->worldPosition();
        ASSERT_LT(std::abs(position.x), 6.4F);
        ASSERT_TRUE(std::isfinite(figure->rotation()));
        if (position.y < lowest.y) lowest = position;
        // Adds up the path walked, not the distance from the start: exchange hands back the
        // previous position as it stores the new one.
        strolled += Distance(std::exchange(last, position), position);
    }
    EXPECT_NEAR(lowest.y, CustomerMotion::s_MoveMinY, 0.45F);
    EXPECT_GT(strolled, 8);

    Tap(Figure);
    // The comma expression notes the position at each poll and yields false, since a figure that
    // is gone can't be asked where it was last.
    WaitUntil([&] { return !figure || (last = figure->worldPosition(), false); }, "the customer to go", 20);
    EXPECT_TRUE(std::abs(last.x) > 7 || last.y > 4) << last.x << ", " << last.y;
    EXPECT_EQ(customerCount(), 0);
}

// Range leaves out its end, so the patterns run from A to G.
INSTANTIATE_TEST_SUITE_P(Patterns, MovementTest, testing::Range('A', 'H'));

} // namespace
} // namespace Orlep
