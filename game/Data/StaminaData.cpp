/*
 * Compares the clock with the saved end: that exact moment still counts, and unparsable text means
 * limited hearts.
 */
#include "game/Data/StaminaData.h"

#include "game/Data/DatetimeFormat.h"

namespace Orlep {

bool StaminaData::isInfinite(const Engine::IClock& clock) const {
    const auto end = DatetimeFormat::TryParse(infiniteEndTime, clock);
    return end && clock.Now() <= *end;
}

} // namespace Orlep
