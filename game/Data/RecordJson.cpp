/*
 * Holds the parts of the record reader and writer that need no template: error places, bytes, id
 * sets and dates.
 */
#include "game/Data/RecordJson.h"

#include "game/Data/DatetimeFormat.h"

#include <utility>

namespace Orlep {

// Each level puts its place in front as the error passes up, as in "list: item 2: not a byte".
Engine::JsonError RecordJson::Within(const std::string& place, const Engine::JsonError& error) {
    return Engine::JsonError(place + ": " + error.what());
}

void RecordJson::Read(const Engine::Json& json, std::uint8_t& value) {
    const int number = json.asInt();
    // Checked before the cast, which would turn 256 into 0.
    if (!std::in_range<std::uint8_t>(number)) throw Engine::JsonError("not a byte");
    value = static_cast<std::uint8_t>(number);
}

void RecordJson::Read(const Engine::Json& json, std::set<int>& ids) {
    ids.clear();
    for (const Engine::Json& id : json.items()) ids.insert(id.asInt());
}

// Text that isn't empty needs the clock, which is null in a reader for authored data.
Engine::LocalTime RecordJson::ReadTime(const std::string& text, TimeText form) const {
    if (text.empty()) return Engine::LocalTime::Min();
    if (form == TimeText::Client) return DatetimeFormat::Parse(text, *m_Clock);
    // Unreadable round-trip text counts as the earliest date, just as empty text does.
    return DatetimeFormat::TryParseRoundTrip(text, *m_Clock).value_or(Engine::LocalTime::Min());
}

std::string RecordJson::WriteTime(Engine::LocalTime time, TimeText form) const {
    return form == TimeText::Client ? DatetimeFormat::ToClientText(time)
                                    : DatetimeFormat::ToRoundTripText(time, *m_Clock);
}

} // namespace Orlep
