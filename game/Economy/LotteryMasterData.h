#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orlep {

/// A candidate for an offer.
struct LotteryBundleData {
    /// The bundle's server name.
    std::string bundleId;
    /// A row below 1 is never drawn.
    int weight = 0;
    /// Server time texts. Both ends are included.
    std::string startAt;
    std::string endAt;
    /// Not 0: the row stands in, whatever its stock and times, when too few can be drawn.
    int defaultFlag = 0;
    /// 1 for a store bundle and 0 for a coin bundle. With any other value the stock is not looked at.
    int storeBundleFlag = 0;
};

/// The rules and candidates of one kind of timed offer. Times are in seconds.
struct LotteryMasterData {
    /// From one draw to the next.
    int cycle = 0;
    /// The least time between two showings.
    int span = 0;
    /// How long an offer stays open.
    int salesSeconds = 0;
    /// Showings of the ad reward in a game day.
    int viewMax = 0;
    std::vector<LotteryBundleData> bundles;

    /// Raises `Engine::JsonError`.
    static LotteryMasterData Parse(std::string_view json);
};

} // namespace Orlep
