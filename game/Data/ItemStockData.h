#pragma once

#include "engine/Core/Time.h"

namespace Orlep {

/// The puzzle items as saved: four that are used on the board, and three that are brought into a stage and can be
/// unlimited for a time.
struct ItemStockData {
    int activeHammer = 0;
    int activeArrow = 0;
    int activeHanabi = 0;
    int activeShuffle = 0;
    int supportRocket = 0;
    int supportBomb = 0;
    int supportRainbow = 0;
    Engine::LocalTime infiniteRocketLimit{};
    Engine::LocalTime infiniteBombLimit{};
    Engine::LocalTime infiniteRainbowLimit{};

    bool operator==(const ItemStockData&) const = default;
};

} // namespace Orlep
