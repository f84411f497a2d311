#pragma once

#include "game/Data/SupportItemId.h"

#include <vector>

namespace Orlep {

/// What one continue grants.
struct ContinueData {
    int move = 0;
    std::vector<SupportItemId> itemList;
};

} // namespace Orlep
