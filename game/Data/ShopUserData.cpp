/*
 * Turns the saved purchase time text into a LocalTime on demand.
 */
#include "game/Data/ShopUserData.h"

#include "game/Data/DatetimeFormat.h"

namespace Orlep {

Engine::LocalTime ShopStockData::dateTime(const Engine::IClock& clock) const {
    return DatetimeFormat::Parse(dateTimeText, clock);
}

} // namespace Orlep
