/*
 * Loads the whole price list when constructed and then answers lookups by server id from memory.
 */
#include "game/Economy/PriceList.h"

#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Services/IAssets.h"

namespace Orlep {

using namespace Engine;

namespace {

constexpr std::string_view Path = "config/prices.json";

PriceEntry ReadEntry(const Json& entry) {
    // Written as text, since a JSON number would pass through a double.
    const std::string amountText = entry["amount"].asString();
    const auto amount = Decimal::Parse(amountText);
    // Raised as a JSON error so that the constructor handles a bad amount like any other malformed
    // entry.
    if (!amount) throw JsonError(Format("\"{0}\" is not an amount", amountText));
    return {entry["text"].asString(), *amount, entry["currencyCode"].asString()};
}

} // namespace

PriceList::PriceList(const IAssets& assets) {
    const Json list = assets.ReadJson(Path);
    try {
        for (const auto& [serverId, entry] : list.members()) m_Entries[serverId] = ReadEntry(entry);
    } catch (const JsonError& error) {
        // One bad entry fails the whole list. The error leaves the constructor, so no partly
        // filled list can be used.
        throw AssetError(Format("{0}: {1}", Path, error.what()));
    }
}

std::optional<PriceEntry> PriceList::Find(std::string_view serverId) const {
    // The map's transparent comparison looks up the view without building a string.
    const auto found = m_Entries.find(serverId);
    return found == m_Entries.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Orlep
