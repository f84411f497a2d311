/*
 * Records draws, showings and purchases of the three offers, writing each time as client text that
 * ToDateTime parses back. A new draw resets the state tied to the previous offer but leaves the
 * time of the last showing alone.
 */
#include "game/Data/LotteryUserData.h"

#include "game/Data/DatetimeFormat.h"

namespace Orlep {

using DatetimeFormat::ToClientText;

Engine::LocalTime LotteryUserData::ToDateTime(const std::string& text, const Engine::IClock& clock) {
    // Only an empty text gets the default; a malformed one makes Parse throw.
    return DatetimeFormat::Parse(text.empty() ? "20250101000000" : text, clock);
}

void LotteryUserData::UpdateBargain(int bundleId, Engine::LocalTime time) {
    bargainBundleId = bundleId;
    bargainLotteryTimeText = ToClientText(time);
    bargainBuyFlag = false;
}

void LotteryUserData::UpdateRecommend(int bundleId, Engine::LocalTime time) {
    recommendBundleId = bundleId;
    recommendLotteryTimeText = ToClientText(time);
}

void LotteryUserData::UpdateAdReward(std::vector<int> bundleIds, Engine::LocalTime time) {
    adRewardBundleIds = std::move(bundleIds);
    adRewardLotteryTimeText = ToClientText(time);
    // The emptied text reads as the default date again, so the previous offer's open period does
    // not carry over to the new draw.
    adRewardViewFlagValidTimeText.clear();
    adRewardBuyFlag = false;
    adRewardViewCount = 0;
}

void LotteryUserData::UpdateBargainViewTime(Engine::LocalTime time) {
    bargainViewTimeText = ToClientText(time);
}

void LotteryUserData::UpdateRecommendViewTime(Engine::LocalTime time) {
    recommendViewTimeText = ToClientText(time);
}

void LotteryUserData::UpdateAdRewardViewTime(int count, Engine::LocalTime time) {
    adRewardViewCount = count;
    adRewardViewTimeText = ToClientText(time);
}

void LotteryUserData::UpdateAdRewardViewFlagValidTime(Engine::LocalTime time) {
    adRewardViewFlagValidTimeText = ToClientText(time);
}

} // namespace Orlep
