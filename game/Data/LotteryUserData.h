#pragma once

#include "engine/Core/Time.h"

#include <string>
#include <vector>

namespace Orlep {

/// The three timed offers as drawn, shown and taken. Times are kept as client time texts; one that was never set
/// reads as 1 January 2025.
struct LotteryUserData {
    int bargainBundleId = 0; ///< 0 for no offer.
    std::string bargainLotteryTimeText{};
    bool bargainBuyFlag = false;
    std::string bargainViewTimeText{};

    int recommendBundleId = 0;
    std::string recommendLotteryTimeText{};
    std::string recommendViewTimeText{};

    std::vector<int> adRewardBundleIds{};
    std::string adRewardLotteryTimeText{};
    bool adRewardBuyFlag = false;
    std::string adRewardViewTimeText{};
    int adRewardViewCount = 0;                   ///< Showings on that game day.
    std::string adRewardViewFlagValidTimeText{}; ///< Until when the shown offer stays open.

    static Engine::LocalTime ToDateTime(const std::string& text, const Engine::IClock& clock);

    auto bargainLotteryTime(const Engine::IClock& clock) const { return ToDateTime(bargainLotteryTimeText, clock); }
    auto bargainViewTime(const Engine::IClock& clock) const { return ToDateTime(bargainViewTimeText, clock); }
    auto recommendLotteryTime(const Engine::IClock& clock) const { return ToDateTime(recommendLotteryTimeText, clock); }
    auto recommendViewTime(const Engine::IClock& clock) const { return ToDateTime(recommendViewTimeText, clock); }
    auto adRewardLotteryTime(const Engine::IClock& clock) const { return ToDateTime(adRewardLotteryTimeText, clock); }
    auto adRewardViewTime(const Engine::IClock& clock) const { return ToDateTime(adRewardViewTimeText, clock); }
    auto adRewardViewFlagValidTime(const Engine::IClock& clock) const {
        return ToDateTime(adRewardViewFlagValidTimeText, clock);
    }

    // A new draw, which has not been bought yet.
    void UpdateBargain(int bundleId, Engine::LocalTime time);
    void UpdateRecommend(int bundleId, Engine::LocalTime time);
    void UpdateAdReward(std::vector<int> bundleIds, Engine::LocalTime time);

    void UpdateBargainBuyFlag(bool isBought) { bargainBuyFlag = isBought; }
    void UpdateAdRewardBuyFlag(bool isTaken) { adRewardBuyFlag = isTaken; }
    void UpdateBargainViewTime(Engine::LocalTime time);
    void UpdateRecommendViewTime(Engine::LocalTime time);
    void UpdateAdRewardViewTime(int count, Engine::LocalTime time);
    void UpdateAdRewardViewFlagValidTime(Engine::LocalTime time);

    bool operator==(const LotteryUserData&) const = default;
};

} // namespace Orlep
