/*
 * Tests bundle purchases, continues and presents through the real services, checking the returned
 * result, the player's balances and the queued log records together. The fixtures start from a
 * loaded game whose log has been emptied, so the records belong to the test's own actions. The
 * enum type of a bundle id picks the coin route or the store route. Presents travel from JSON into
 * the list of their type, then one by one to the manager, which decides whether they are received.
 */
#include "game/Data/ShopUserData.h"
#include "game/Economy/IBundleDataRepository.h"
#include "game/Economy/IBundlePurchaseManager.h"
#include "game/Economy/IPresentDataManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Player/IStaminaController.h"
#include "game/Save/ISaveDataManager.h"
#include "tests/game/Player/PlayerTest.h"

namespace Orlep {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using enum LogBundleId;
using enum LogStoreBundleId;
using enum LogItemId;
using enum IBundlePurchaseManager::Result;

struct Purchases : PlayerTest {
    Purchases() { Start(); }

    // The base constructor has started a process without loading. The log is cleared last, so that
    // anything queued while loading is not counted by a test.
    void Start() {
        Restart();
        Get<ISaveDataManager>().Load();
        Get<ILogDataManager>().Clear();
    }

    IBundlePurchaseManager& shop() { return Get<IBundlePurchaseManager>(); }
    PlayerData& player() { return Get<IPlayerDataController>().playerData(); }

    auto Buy(LogBundleId id) { return shop().PurchaseBundle(id, LogAction::Shop); }
    auto Buy(LogStoreBundleId id) {
        return shop().PurchaseStoreBundle(id, *Decimal::Parse("1.99"), "receipt", clock.Now(), "USD", LogAction::Shop);
    }
};

TEST_F(Purchases, OneCoinShortBuysNothingAndPaidCoinsGoFirst) {
    player().freeCoin = 1899;
    EXPECT_EQ(Buy(BundleItemHammer), ShortageCoin);
    EXPECT_EQ(Buy(LogBundleId{1014}), InvalidId);
    EXPECT_EQ(Get<IItemStockController>().activeHammer(), 3);

    player().paidCoin = 100;
    EXPECT_EQ(Buy(BundleItemHammer), OK);
    // The bundle costs 1900: the 100 paid coins go first, then 1800 free ones, which leaves 1899 -
    // 1800 = 99. One record also shows that the two refused attempts logged no purchase.
    const auto records = Logged<LogPurchase>();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(std::tie(records[0].remainFC, records[0].remainPC), std::tuple(99, 0));
    // Items are recorded with the stock after the purchase: the 3 hammers from the start have
    // become 6.
    EXPECT_THAT(*records[0].items, ElementsAre(PurchaseItem{ItemHammer, 6}));
}

TEST_F(Purchases, EachContinueCostsAThousandMore) {
    // Counts 0 and 1 both cost 900, and each further one adds 1000, so 4 costs 900 + 3 * 1000 =
    // 3900. A count of 7 is logged under BundleContinue5 but still pays its own price.
    const std::tuple<int, int, LogBundleId> cases[] = {
        {0, 900, BundleContinue1}, {1, 900, BundleContinue1}, {4, 3900, BundleContinue4}, {7, 6900, BundleContinue5}};
    for (const auto& [count, price, bundle] : cases) {
        player().freeCoin = price - 1;
        EXPECT_EQ(shop().PurchaseContinue(count, LogAction::PuzzleFailed), ShortageCoin);
        player().freeCoin = price;
        EXPECT_EQ(shop().PurchaseContinue(count, LogAction::PuzzleFailed), OK);
        const LogPurchase record = Logged<LogPurchase>().back();
        // The expected value takes its shared part from the record itself, so only the purchase's
        // own fields are compared.
        EXPECT_EQ(record, (LogPurchase{record, bundle, 1, count, 0, 0, std::vector<PurchaseItem>{}}));
    }
    // A second continue while the first is not yet paid for: the coins must cover both.
    player().freeCoin = 900 + 1900 - 1;
    // 2799 coins are one short of both prices, but pass when the second argument is 1, which
    // leaves only the 1900 to cover.
    EXPECT_EQ(shop().CheckContinue(2, 0), ShortageCoin);
    EXPECT_EQ(shop().CheckContinue(2, 1), OK);
    player().freeCoin = 900 + 1900;
    EXPECT_EQ(shop().CheckContinue(2, 0), OK);
}

TEST_F(Purchases, ADailyBundleComesBackAtFiveAndALimitedOneNever) {
    clock.SetLocal({2026, 6, 16, 4, 59});
    // A braced list is evaluated from left to right, so the second BundleFreeCoin is the repeated
    // purchase.
    EXPECT_THAT((std::vector{Buy(BundleFreeCoin), Buy(BundleFreeCoin), Buy(BundleAdErase)}),
                ElementsAre(OK, OutOfStock, OK));
    clock.Advance(1min);
    EXPECT_THAT((std::vector{Buy(BundleFreeCoin), Buy(BundleFreeCoin), Buy(BundleAdErase)}),
                ElementsAre(OK, OutOfStock, OutOfStock));
    // One, not two: yesterday's purchase has dropped out of the count, and the refused one was not
    // added to it.
    EXPECT_EQ(Get<IShopUserDataController>().GetBundleBuyedAmount(static_cast<int>(BundleFreeCoin)), 1);
}

TEST_F(Purchases, EveryItemOfTheCatalogueArrives) {
    const auto expectArrival = [&](const BundleData& bundle) {
        for (const LogBundleItemData& item : bundle.itemList) {
            const auto [before, after] = shop().AddItem(item, clock.Now());
            // Adding both fields lets one check serve items given by number and items given by
            // seconds.
            EXPECT_EQ(after - before, item.amount + item.duration) << static_cast<int>(item.logItemId);
        }
    };
    std::ranges::for_each(Get<IBundleDataRepository>().bundleDataList(), expectArrival);
    std::ranges::for_each(Get<IBundleDataRepository>().storeBundleDataList(), expectArrival);
}

// A pack brings 900 seconds. After 800 of them 100 are left, so the second pack makes 1000; an
// hour later nothing is left to extend, and the third counts from now.
TEST_F(Purchases, ARunningPeriodIsLengthenedAndAnEndedOneStartsNow) {
    Buy(BundlePackMini1);
    clock.Advance(800s);
    Buy(BundlePackMini2);
    EXPECT_THAT(*Logged<LogStorePurchase>().back().items,
                ElementsAre(PurchaseItem{ItemRocket, 5}, PurchaseItem{ItemBomb, 5}, PurchaseItem{ItemRainbow, 5},
                            PurchaseItem{SubscriptionLifeInfinity, 1000}, PurchaseItem{SubscriptionAdErase, 1000}));
    clock.Advance(1h);
    Buy(BundlePackMini3);
    EXPECT_EQ(Get<IShopUserDataController>().shopUserData().subscriptionAdEraseLimit, clock.Now() + 900s);
}

TEST_F(Purchases, EffectsReachTheServicesThatTheyChange) {
    // Read before buying, since the limit is only compared with its earlier value.
    const int coinLimit = Get<IDailyManager>().dailyCoinLimit();
    for (const auto id : {BundleCat, BundleDaruma, BundleLife2}) Buy(id);
    EXPECT_GT(Get<IDailyManager>().dailyCoinLimit(), coinLimit);
    EXPECT_EQ(Get<IStaminaController>().CreateViewData().staminaMax, 5);
    EXPECT_THAT(Get<FakeCandyStore>().effects, ElementsAre(EffectCat));
    // Each record holds the whole facility list, not just the new id, so the second one repeats
    // 21.
    EXPECT_THAT(LoggedValues(LogDataId::FacilityIdList), ElementsAre(EndsWith("21"), EndsWith("21,20")));
}

TEST_F(Purchases, ABarrierIsOnlyReported) {
    Buy(BundleRewardBarrier);
    EXPECT_THAT(*Logged<LogPurchase>().at(0).items, ElementsAre(PurchaseItem{ItemBarrier, 1}));
    EXPECT_FALSE(player().enableBarrier);
}

struct Presents : Purchases {
    IPresentDataRepository& lists() { return Get<IPresentDataRepository>(); }

    // Loading only fills the list. Whether a present is due, or was received before, is settled in
    // AddPresent, so a test may call this again with the same JSON.
    void Receive(std::string_view json, LogPresentType type = LogPresentType::All) {
        lists().LoadData(json, type);
        for (const PresentData& present : lists().Get(type)) Get<IPresentDataManager>().AddPresent(present, type);
    }
};

TEST_F(Presents, ArriveOnceForEachTypeAndOutlastARestart) {
    constexpr const char* Gift = R"([{"id": "1", "items": [{"itemId": 1, "amount": 500, "duration": null},
                                                           {"itemId": 200, "duration": 3600}, {"itemId": 99}]}])";
    Receive(Gift);
    const auto records = Logged<LogItem>();
    // The balance before was 1000, so 500 coins make 1500. Item 99 leaves no record and does not
    // hold back the other two.
    EXPECT_THAT(records, ElementsAre(LogItem{records.at(0), FreeCoin, 500, 1500},
                                     LogItem{records.at(1), SubscriptionLifeInfinity, 3600, 3600}));
    EXPECT_EQ(Logged<LogPresent>().size(), 1U);

    // Start builds new services, so the received ids survive only through the saved file.
    Get<ISaveDataManager>().Save();
    Start();
    Receive(Gift);
    EXPECT_EQ(player().freeCoin, 1500);
    // Received ids are kept apart by type: the same id 1 pays out again for User.
    Receive(Gift, LogPresentType::User);
    EXPECT_EQ(player().freeCoin, 2000);
}

// The clock starts after the second gift has ended and less than a day before the first begins.
// Being turned away early does not mark a gift as received, so the first arrives on the later try.
TEST_F(Presents, WaitForTheirWindow) {
    constexpr const char* Gifts =
        R"([{"id": 1, "startAt": "2026-06-16T03:00:00Z"}, {"id": 2, "endAt": "2026-06-15T02:59:59Z"}])";
    Receive(Gifts);
    EXPECT_THAT(Logged<LogPresent>(), IsEmpty());
    clock.Advance(24h);
    Receive(Gifts);
    EXPECT_THAT(Logged<LogPresent>(), ElementsAre(Field(&LogPresent::presentId, 1)));
}

TEST_F(Presents, ABadTimeSkipsOnePresentAndABadListKeepsTheEarlierOne) {
    Receive(R"([{"id": 7, "endAt": "soon"}, {"id": 8}])");
    EXPECT_THAT(log.lines, Contains(HasSubstr("Present 7")));
    lists().LoadData(R"([{"id": 9}, {"id": "ten"}])", LogPresentType::All);
    EXPECT_THAT(log.lines, Contains(HasSubstr("PresentAllMaster")));
    // The two are 7 and 8. An unreadable time does not remove 7 from the list, while one
    // unreadable id rejects the whole new list.
    EXPECT_EQ(lists().Get(LogPresentType::All).size(), 2U);

    // 7 was skipped without being marked as received, so it still arrives once its time is gone.
    Receive(R"([{"id": 7}])");
    EXPECT_THAT(Logged<LogPresent>(), ElementsAre(Field(&LogPresent::presentId, 8), Field(&LogPresent::presentId, 7)));
}

} // namespace
} // namespace Orlep
