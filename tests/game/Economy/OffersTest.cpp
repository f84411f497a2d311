/*
 * Tests the offers from the master texts to what a player may see and buy. Publish puts a text
 * among the title data and reloads the repository; the manager then draws from it, and the queries
 * take the time as an argument, so most tests look ahead by adding to now() without moving the
 * clock. The bundled configuration is loaded first, so a test replaces just the master it is
 * about. Purchases recorded with the shop controller use up stock and so change what can be
 * offered.
 */
#include "engine/Core/Format.h"
#include "engine/Services/FolderAssets.h"
#include "game/Data/LotteryUserData.h"
#include "game/Economy/ILotteryDataManager.h"
#include "game/Player/MockTutorialManager.h"
#include "tests/doubles/MockLotteryMasterRepository.h"
#include "tests/doubles/MockShopUserDataController.h"
#include "tests/support/ServerClient.h"

#include <gmock/gmock.h>

namespace Orlep {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// The client ids that belong to BUNDLE_PACK_A and BUNDLE_PACK_BEGINNER in the rows below.
constexpr int PackA = 12;
constexpr int BeginnerPack = 15;

// Weight is written as a quoted number and the flags as bare ones. The store flag follows from the
// name, so a reward name put into a store master is a wrong row in both respects. Doubled braces
// are literal ones for Format.
std::string Row(std::string_view name, int weight = 100, bool isDefault = false,
                std::string_view endAt = "2099-01-01T00:00:00Z") {
    return Engine::Format(R"({{"bundleId": "{0}", "weight": "{1}", "defaultFlag": {2}, "storeBundleFlag": {3},
                               "startAt": "2025-01-01T00:00:00Z", "endAt": "{4}"}})",
                          name, weight, isDefault ? 1 : 0, name.starts_with("BUNDLE_REWARD") ? 0 : 1, endAt);
}

// The periods are in seconds: a new draw after a day, an hour between showings, and two hours on
// sale.
std::string Master(std::vector<std::string> rows) {
    return R"({"cycle": 86400, "span": 3600, "salesSeconds": 7200, "viewMax": null, "bundles": [)" +
           Engine::Join(rows, ",") + "]}";
}

struct Offers : Test, ServerClient {
    Engine::BackendData titleData;

    Offers() {
        services.Add<MockTutorialManager, ITutorialManager>();
        RegisterPurchases(services);
        for (const std::string key : {"BargainMaster", "RecommendMaster", "AdRewardMaster"}) {
            Publish(key, Engine::FolderAssets(".").Read("config/title-data/" + key + ".json"));
        }
    }

    ILotteryMasterRepository& masters() { return services.Get<ILotteryMasterRepository>(); }
    ILotteryDataManager& offers() { return services.Get<ILotteryDataManager>(); }
    Engine::LocalTime now() const { return clock.Now(); }

    // Reloads the whole set, so the other masters keep their last text. While the constructor
    // runs, the first two loads see an incomplete set.
    void Publish(const std::string& key, std::string json) {
        titleData[key] = std::move(json);
        masters().Load(titleData);
    }

    // Asks the master directly, past the manager, so nothing is stored as the player's offer.
    std::vector<std::string> Draw(std::vector<std::string> rows, size_t count, std::vector<std::string> excluded = {}) {
        Publish("BargainMaster", Master(std::move(rows)));
        return masters().bargainMaster().Lottery(count, now(), false, excluded);
    }
};

TEST_F(Offers, DrawsOnlyRowsThatHaveWeightStockAndTimeLeft) {
    // Each of the first three rows fails for one reason: sold out after one purchase, weight 0, or
    // ended a second too early. C ends at 03:00:00 and still counts, so the end is inclusive. Four
    // are asked for and one comes back.
    services.Get<IShopUserDataController>().AddBundleBuyedAmount(BeginnerPack, 1, now(), false);
    const std::vector rows{Row("BUNDLE_PACK_BEGINNER"), Row("BUNDLE_PACK_A", 0),
                           Row("BUNDLE_PACK_B", 1, false, "2026-06-15T02:59:59Z"),
                           Row("BUNDLE_PACK_C", 1, false, "2026-06-15T03:00:00Z")};
    EXPECT_THAT(Draw(rows, 4), ElementsAre("BUNDLE_PACK_C"));
}

TEST_F(Offers, DefaultRowsTopUpADrawWithoutRepeatingOrIgnoringExclusions) {
    const std::vector rows{Row("BUNDLE_PACK_A", 1, true), Row("BUNDLE_PACK_B", 0, true), Row("BUNDLE_PACK_C", 0, true)};
    EXPECT_THAT(Draw(rows, 2), ElementsAre("BUNDLE_PACK_A", "BUNDLE_PACK_B"));
    // With A excluded, a count of 1 brings both B and C, so the count is no upper limit once
    // default rows fill in.
    EXPECT_THAT(Draw(rows, 1, {"BUNDLE_PACK_A"}), ElementsAre("BUNDLE_PACK_B", "BUNDLE_PACK_C"));
}

TEST_F(Offers, TheLastRowHasOneChanceFewerThanItsWeight) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i)
        seen.insert(Draw({Row("BUNDLE_PACK_A", 1), Row("BUNDLE_PACK_B", 1), Row("BUNDLE_PACK_C", 1)}, 1).at(0));
    // With weights of 1, 1 and 1, the last row is left with no chance, so C does not turn up in
    // fifty draws. The set keeps the names sorted, which ElementsAre relies on.
    EXPECT_THAT(seen, ElementsAre("BUNDLE_PACK_A", "BUNDLE_PACK_B"));
}

TEST_F(Offers, ABargainIsShownAtIntervalsAndSoldForAWhile) {
    Publish("BargainMaster", Master({Row("BUNDLE_PACK_A")}));
    EXPECT_EQ(offers().LotteryBargain(now()), PackA);
    EXPECT_TRUE(offers().IsViewBargain(now()));
    offers().ViewBargain(now());
    EXPECT_FALSE(offers().IsViewBargain(now() + 3599s));
    EXPECT_TRUE(offers().IsViewBargain(now() + 3600s));
    // The sale began at now() and lasts 7200 seconds; 200 later, 7000 remain. The last second
    // still sells, the one after does not.
    EXPECT_EQ(offers().GetBargainRemainSeconds(now() + 200s), 7000);
    EXPECT_TRUE(offers().IsBuyBargain(now() + 7200s));
    EXPECT_FALSE(offers().IsBuyBargain(now() + 7201s));

    offers().BuyBargain(now());
    // At 23 hours the daily cycle is not over, so the bought offer stays closed; at 24 hours a
    // draw opens a new sale.
    offers().LotteryBargain(now() + 23h);
    EXPECT_FALSE(offers().IsBuyBargain(now()));
    EXPECT_EQ(queued(), 4U);

    offers().LotteryBargain(now() + 24h);
    EXPECT_TRUE(offers().IsBuyBargain(now() + 24h));
}

TEST_F(Offers, ARecommendationEndsWhenItIsSoldOut) {
    Publish("RecommendMaster", Master({Row("BUNDLE_PACK_BEGINNER")}));
    offers().LotteryRecommend(now());
    EXPECT_TRUE(offers().IsViewRecommend(now()));
    // The stock is used up through the shop controller, without telling the offers, so they must
    // look at it on each query.
    services.Get<IShopUserDataController>().AddBundleBuyedAmount(BeginnerPack, 1, now(), false);
    EXPECT_FALSE(offers().IsBuyRecommend(now()));
    EXPECT_FALSE(offers().IsViewRecommend(now()));
}

TEST_F(Offers, ANewPlayerIsOfferedHeartsMovesAndASeason) {
    // Uses the bundled reward master, so a change to that configuration can change these ids.
    // Their order is left open.
    EXPECT_THAT(offers().LotteryAdReward(now()), UnorderedElementsAre(1016, 1020, 1021));
}

TEST_F(Offers, FewerThanThreeRewardsAreNoOffer) {
    Publish("AdRewardMaster",
            Master({Row("BUNDLE_REWARD_LIFE"), Row("BUNDLE_REWARD_SEASON"), Row("BUNDLE_REWARD_BOMB")}));
    EXPECT_THAT(offers().LotteryAdReward(now()), IsEmpty());
    // A draw that comes to nothing is not recorded as done, so another is still due.
    EXPECT_TRUE(offers().IsLotteryAdReward(now()));
}

TEST_F(Offers, TheRewardsAreShownALimitedNumberOfTimesEachGameDay) {
    Publish("AdRewardMaster",
            Engine::ReplaceAll(Engine::ReplaceAll(titleData["AdRewardMaster"], "28800", "3600"), "86400", "864000"));
    offers().LotteryAdReward(now());
    for (int showing = 0; showing < 3; ++showing) {
        EXPECT_TRUE(offers().IsViewAdReward(now()));
        offers().ViewAdReward(now());
        // A repeated view neither extends the 900 seconds of the first nor uses up another
        // showing: six calls in three rounds count as three.
        offers().ViewAdReward(now() + 900s);
        EXPECT_TRUE(offers().IsViewAdReward(now() + 900s));
        EXPECT_FALSE(offers().IsViewAdReward(now() + 901s));
        offers().BuyAdReward(now());
        EXPECT_FALSE(offers().IsViewAdReward(now()));
        clock.Advance(1h);
    }
    // The limit holds until five the next morning, past midnight, and the first view after that
    // starts the count again at 1.
    EXPECT_FALSE(offers().IsViewAdReward({2026, 6, 16, 4, 59}));
    EXPECT_TRUE(offers().IsViewAdReward({2026, 6, 16, 5}));
    offers().ViewAdReward({2026, 6, 16, 5});
    EXPECT_EQ(offers().lotteryUserData()->adRewardViewCount, 1);
}

TEST_F(Offers, AMasterThatDoesNotParseIsNamedAndCountsAsMissing) {
    for (const char* broken : {"{", "[]", R"({"cycle": "daily"})"}) {
        log.lines.clear();
        Publish("RecommendMaster", broken);
        EXPECT_FALSE(masters().enable()) << broken;
        // One broken master disables the whole repository: the bargain's own text is fine, yet
        // nothing is drawn.
        EXPECT_EQ(offers().LotteryBargain(now()), 0);
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("RecommendMaster")));
    }
}

TEST_F(Offers, ABadRowIsNamedAndLeavesTheStoredOffer) {
    offers().LotteryBargain(now());
    // A copy, so that it can be compared after the failed draws.
    const LotteryUserData stored = *offers().lotteryUserData();
    for (const std::string& row :
         {Row("BUNDLE_NONSENSE"), Row("BUNDLE_REWARD_LIFE"), Row("BUNDLE_PACK_A", 1, false, "soon")}) {
        log.lines.clear();
        Publish("BargainMaster", Master({row}));
        // A day later a new draw is due, so the bad row is really reached. It gives 0 and leaves
        // the earlier offer untouched.
        EXPECT_EQ(offers().LotteryBargain(now() + 24h), 0);
        EXPECT_EQ(*offers().lotteryUserData(), stored);
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("BargainMaster")));
    }
}

TEST_F(Offers, WithNothingInStockTheDefaultRowIsDrawnButNotSold) {
    // Both doubles take their places before this test first calls offers(), so that the manager is
    // given them. An id returned by the draw does not yet mean that the bundle can be bought.
    services.Unregister<IShopUserDataController>();
    services.Add<MockShopUserDataController, IShopUserDataController>();
    services.Unregister<ILotteryMasterRepository>();
    services.Add<MockLotteryMasterRepository, ILotteryMasterRepository>();
    EXPECT_EQ(offers().LotteryBargain(now()), PackA);
    EXPECT_FALSE(offers().IsBuyBargain(now()));
}

} // namespace
} // namespace Orlep
