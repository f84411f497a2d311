/*
 * Serves lottery offers from two JSON texts held in the class. The constructor loads each text
 * into its own LotteryMasterManager, and the accessors hand out references to these two. Load with
 * backend data does nothing, so the built-in offers stay in place whatever the caller passes in.
 */
#pragma once

#include "game/Economy/LotteryMasterManager.h"
#include "game/Server/ILotteryMasterRepository.h"

namespace Orlep {

/// Offers without a login, from built-in masters. One of them serves for both the bargain and the recommendation.
class MockLotteryMasterRepository : public ILotteryMasterRepository {
public:
    using Deps = LotteryMasterManager::Deps;

    explicit MockLotteryMasterRepository(Deps deps)
        : m_Bargain("BargainMaster", deps), m_AdReward("AdRewardMaster", deps) {
        m_Bargain.Load(BargainMaster);
        m_AdReward.Load(AdRewardMaster);
    }

    bool enable() const override { return true; }
    void Load(const Engine::BackendData&) override {}

    LotteryMasterManager& bargainMaster() override { return m_Bargain; }
    // The very same object as bargainMaster(), so a change made through one accessor shows through
    // the other.
    LotteryMasterManager& recommendMaster() override { return m_Bargain; }
    LotteryMasterManager& adRewardMaster() override { return m_AdReward; }

private:
    // A span of 28800 fits three times into the cycle of 86400, and the sales time is as long as a
    // span. The first two packs start together; the second ends at the moment the third begins, so
    // those two follow each other without a gap or an overlap. Here viewMax is null, while the
    // other text gives it as a string.
    static constexpr std::string_view BargainMaster = R"({
        "cycle": 86400, "span": 28800, "salesSeconds": 28800, "viewMax": null, "bundles": [
        {"bundleId": "BUNDLE_PACK_A", "weight": 100, "defaultFlag": 1, "storeBundleFlag": 1,
         "startAt": "2025-11-30T15:00:00Z", "endAt": "2025-12-14T15:00:00Z"},
        {"bundleId": "BUNDLE_PACK_MINI_1", "weight": 200, "defaultFlag": 0, "storeBundleFlag": 1,
         "startAt": "2025-11-30T15:00:00Z", "endAt": "2025-12-31T15:00:00Z"},
        {"bundleId": "BUNDLE_PACK_MINI_2", "weight": 200, "defaultFlag": 0, "storeBundleFlag": 1,
         "startAt": "2025-12-31T15:00:00Z", "endAt": "2026-01-30T15:00:00Z"}]})";

    // The sales time of 900 seconds, a quarter of an hour, is much shorter than the span. All
    // weights are equal, so none of the rewards is favoured by its weight. Three of the seven, the
    // bomb, the season and the barrier, start later than the rest.
    static constexpr std::string_view AdRewardMaster = R"({
        "cycle": 86400, "span": 28800, "salesSeconds": 900, "viewMax": "3", "bundles": [
        {"bundleId": "BUNDLE_REWARD_LIFE", "weight": 100, "defaultFlag": 1, "storeBundleFlag": 0,
         "startAt": "2025-11-30T15:00:00Z", "endAt": "2037-12-31T14:59:59Z"},
        {"bundleId": "BUNDLE_REWARD_ROCKET", "weight": 100, "defaultFlag": 1, "storeBundleFlag": 0,
         "startAt": "2025-11-30T15:00:00Z", "endAt": "2037-12-31T14:59:59Z"},
        {"bundleId": "BUNDLE_REWARD_BOMB", "weight": 100, "defaultFlag": 1, "storeBundleFlag": 0,
         "startAt": "2025-12-31T15:00:00Z", "endAt": "2037-12-31T14:59:59Z"},
        {"bundleId": "BUNDLE_REWARD_RAINBOW", "weight": 100, "defaultFlag": 0, "storeBundleFlag": 0,
         "startAt": "2025-11-30T15:00:00Z", "endAt": "2037-12-31T14:59:59Z"},
        {"bundleId": "BUNDLE_REWARD_MOVE_3", "weight": 100, "defaultFlag": 0, "storeBundleFlag": 0,
         "startAt": "2025-11-30T15:00:00Z", "endAt": "2037-12-31T14:59:59Z"},
        {"bundleId": "BUNDLE_REWARD_SEASON", "weight": 100, "defaultFlag": 0, "storeBundleFlag": 0,
         "startAt": "2025-12-31T15:00:00Z", "endAt": "2037-12-31T14:59:59Z"},
        {"bundleId": "BUNDLE_REWARD_BARRIER", "weight": 100, "defaultFlag": 0, "storeBundleFlag": 0,
         "startAt": "2025-12-31T15:00:00Z", "endAt": "2037-12-31T14:59:59Z"}]})";

    LotteryMasterManager m_Bargain;
    LotteryMasterManager m_AdReward;
};

} // namespace Orlep
