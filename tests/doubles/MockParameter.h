#pragma once

#include "game/Data/Parameter.h"

namespace Orlep {

/// The default tuning, with fewer flying coins.
struct MockParameter : Parameter {
    MockParameter() : Parameter{.divisorCoin = 40, .viewCoinLimit = 30} {}
};

} // namespace Orlep
