/*
 * Holds the bundle catalogue, the price list and the offer masters in the configuration against
 * one another. Names are converted to ids and back, so a bundle added in one place without the
 * others fails here. The files are read relative to the working directory.
 */
#include "engine/Services/FolderAssets.h"
#include "game/Economy/LogBundleDataRepository.h"
#include "game/Economy/LogBundleUtility.h"
#include "game/Economy/LotteryMasterData.h"
#include "game/Economy/PriceList.h"

#include <gmock/gmock.h>

namespace Orlep {
namespace {

using namespace LogBundleUtility;

TEST(Catalogue, EveryBundleHasANameAndEveryStoreBundleAPrice) {
    const LogBundleDataRepository catalogue;
    const PriceList prices{Engine::FolderAssets(".")};
    for (const LogBundleData& bundle : catalogue.bundleDataList()) {
        EXPECT_EQ(GetClientId(GetServerId(bundle.logBundleId)), bundle.logBundleId);
    }
    for (const LogStoreBundleData& bundle : catalogue.storeBundleDataList()) {
        const std::string name = GetStoreServerId(bundle.logStoreBundleId);
        EXPECT_EQ(GetStoreClientId(name), bundle.logStoreBundleId);
        // Store names and plain names are separate sets: the plain lookup must refuse a store
        // name.
        EXPECT_THROW(GetClientId(name), std::invalid_argument);
        // A missing price makes value() throw, which fails the test.
        const PriceEntry price = prices.Find(name).value();
        EXPECT_THAT(price.text, testing::HasSubstr(price.amount.ToString()));
    }
}

TEST(Catalogue, TheShippedOfferMastersNameOnlyBundlesOfTheRightKind) {
    const Engine::FolderAssets assets(".");
    for (const std::string key : {"BargainMaster", "RecommendMaster", "AdRewardMaster"}) {
        // Bargains and recommendations sell store bundles, while ad rewards hand out plain ones;
        // the flag in each row must agree with the set its name belongs to.
        const bool isStore = key != "AdRewardMaster";
        const auto master = LotteryMasterData::Parse(assets.Read("config/title-data/" + key + ".json"));
        EXPECT_GE(master.bundles.size(), 3U);
        for (const LotteryBundleData& row : master.bundles) {
            EXPECT_THAT(isStore ? GetAllStoreServerId() : GetAllServerId(), testing::Contains(row.bundleId));
            EXPECT_EQ(row.storeBundleFlag, isStore ? 1 : 0);
        }
    }
}

} // namespace
} // namespace Orlep
