#pragma once

#include "engine/Core/Time.h"

#include <string>

namespace Orlep {

/// The hearts as saved. The times are client time texts.
struct StaminaData {
    int stamina = 3;
    std::string recoverStartTime = "20250101000000"; ///< When the wait for the next heart began.
    bool unusedInfiniteFlag = false;                 ///< Part of the file format only.
    std::string infiniteEndTime = "20250101000000";  ///< Hearts are unlimited until then.
    std::string unrecoverEndTime = "20250101000000"; ///< No heart comes back until then.
    std::string infiniteStartTime{}; ///< When the unlimited hearts until `infiniteEndTime` began; older saves lack it.

    bool isInfinite(const Engine::IClock& clock) const;

    bool operator==(const StaminaData&) const = default;
};

struct StaminaViewData {
    int stamina = 0;
    int staminaMax = 0;
    bool isInfinite = false;
    Engine::TimeSpan recoverSpan{};  ///< Until the hearts are full.
    Engine::TimeSpan infiniteSpan{}; ///< What is left of the unlimited period.
};

} // namespace Orlep
