#pragma once

#include "engine/Core/Time.h"

#include <string>
#include <vector>

namespace Orlep {

/// How often a bundle was bought, and when last.
struct ShopStockData {
    int bundleId = 0;
    int amount = 0;
    std::string dateTimeText{}; ///< Client time text.

    Engine::LocalTime dateTime(const Engine::IClock& clock) const;

    bool operator==(const ShopStockData&) const = default;
};

/// What the player has bought in the shop that lasts.
struct ShopUserData {
    std::vector<ShopStockData> shopStockDatas{};

    // An effect is owned while its count is above 0.
    int effectLife2 = 0;
    int effectLife4 = 0;
    int effectAdErase = 0;
    int effectAdSkip = 0;
    int effectCat = 0;
    int effectDaruma = 0;

    // Saved to the second. The earliest date means no period.
    Engine::LocalTime subscriptionAdEraseLimit{};
    Engine::LocalTime subscriptionAdSkipLimit{};
    Engine::LocalTime subscriptionMove3Limit{};

    bool operator==(const ShopUserData&) const = default;
};

} // namespace Orlep
