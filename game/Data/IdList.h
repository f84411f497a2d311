#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Orlep {

/// Reads decimal numbers joined by commas. An empty text is an empty list; a piece that is not a 32-bit number raises
/// std::invalid_argument.
std::vector<int> ParseIdList(std::string_view text);

/// The same, as members of an enumeration.
template <typename Id>
std::vector<Id> ParseIdListOf(std::string_view text) {
    std::vector<Id> ids;
    for (const int number : ParseIdList(text)) ids.push_back(static_cast<Id>(number));
    return ids;
}

/// Numbers or enumeration members in decimal, joined by commas.
std::string JoinIds(const std::ranges::range auto& ids) {
    std::string text;
    for (const auto id : ids) {
        if (!text.empty()) text += ',';
        text += std::to_string(static_cast<int>(id));
    }
    return text;
}

} // namespace Orlep
