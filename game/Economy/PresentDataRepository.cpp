/*
 * Reads present lists from JSON and keeps one for all players and one for the single player.
 * `LoadData` replaces a list only after the whole text has been read; empty, null or malformed
 * text leaves the earlier one.
 */
#include "game/Economy/PresentDataRepository.h"

#include "engine/Core/Log.h"
#include "game/Economy/TitleDataNumber.h"
#include "game/Server/CloudRecords.h"

namespace Orlep {

using Engine::Json;

namespace {

PresentData ReadPresent(const Json& json) {
    PresentData present{.id = ReadTitleDataNumber(json["id"]),
                        .desc = json["desc"].asString(),
                        .startAt = json["startAt"].asString(),
                        .endAt = json["endAt"].asString()};
    for (const Json& item : json["items"].items()) {
        // The number is cast without a check against the known item ids.
        present.items.push_back({.itemId = static_cast<LogItemId>(ReadTitleDataNumber(item["itemId"])),
                                 .amount = ReadTitleDataNumber(item["amount"]),
                                 .duration = ReadTitleDataNumber(item["duration"])});
    }
    return present;
}

std::vector<PresentData> ReadPresents(const Json& list) {
    std::vector<PresentData> presents;
    for (const Json& present : list.items()) presents.push_back(ReadPresent(present));
    return presents;
}

} // namespace

void PresentDataRepository::LoadData(std::string_view json, LogPresentType type) {
    // Empty text is not treated as an error, so there is no warning.
    if (json.empty()) return;
    const bool isForAll = type == LogPresentType::All;
    try {
        const Json list = Json::Parse(json);
        // `null` keeps the earlier list, while `[]` replaces it with an empty one. `ReadPresents`
        // finishes before the assignment, so an error in a late entry does not leave half a list.
        if (!list.isNull()) (isForAll ? m_ForAll : m_ForUser) = ReadPresents(list);
    } catch (const Engine::JsonError& error) {
        const char* key = isForAll ? TitleDataKey::PresentAllMaster : UserDataKey::PresentUser;
        m_Log.Warning(Engine::Format("{0} cannot be read, so the earlier list stays: {1}", key, error.what()));
    }
}

const std::vector<PresentData>& PresentDataRepository::Get(LogPresentType type) const {
    return type == LogPresentType::All ? m_ForAll : m_ForUser;
}

// Stores nothing, and leaves a JSON error to the caller instead of logging it.
std::vector<PresentData> PresentDataRepository::DeserializeTest(std::string_view json) const {
    return ReadPresents(Json::Parse(json));
}

} // namespace Orlep
