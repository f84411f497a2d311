/*
 * Converts the upload time between its saved client text and a LocalTime; only reading needs the
 * clock.
 */
#include "game/Data/ServerData.h"

#include "game/Data/DatetimeFormat.h"

namespace Orlep {

Engine::LocalTime ServerData::processLogTime(const Engine::IClock& clock) const {
    return DatetimeFormat::Parse(processLogTimeText, clock);
}

void ServerData::SetProcessLogTime(Engine::LocalTime time) {
    processLogTimeText = DatetimeFormat::ToClientText(time);
}

} // namespace Orlep
