/*
 * Searches small tables row by row, in either direction, and lists one of their columns in table
 * order. An unmatched key raises, so callers need no check for a missing row.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Look-ups in a table whose rows link a `clientId` to its name on the back end, the `serverId`.
namespace Orlep::ServerNames {

// Returns a reference into the table, so the table must outlive it. Of rows with the same id, the
// first wins.
template <typename Table, typename Id>
const auto& RowOfClientId(const Table& table, Id id) {
    for (const auto& row : table) {
        if (row.clientId == id) return row;
    }
    throw std::invalid_argument("client id not find: " + std::to_string(static_cast<int>(id)));
}

template <typename Table>
const auto& RowOfServerId(const Table& table, std::string_view name) {
    for (const auto& row : table) {
        if (row.serverId == name) return row;
    }
    throw std::invalid_argument("server id not find: " + std::string(name));
}

template <typename Table>
std::vector<std::string> AllServerIds(const Table& table) {
    std::vector<std::string> names;
    for (const auto& row : table) names.emplace_back(row.serverId);
    return names;
}

template <typename Table>
auto AllClientIds(const Table& table) {
    // Takes the element type from the member's declaration; table[0] is not evaluated, so an empty
    // table is fine.
    std::vector<decltype(table[0].clientId)> ids;
    for (const auto& row : table) ids.push_back(row.clientId);
    return ids;
}

} // namespace Orlep::ServerNames
