/*
 * Splits a text at its commas and converts each piece strictly, so one bad piece rejects the whole
 * list.
 */
#include "game/Data/IdList.h"

#include <charconv>
#include <stdexcept>

namespace Orlep {

namespace {

int ParseId(std::string_view piece) {
    int id = 0;
    const char* last = piece.data() + piece.size();
    const auto [end, error] = std::from_chars(piece.data(), last, id);
    // Checking the end as well refuses trailing characters, as in "12x".
    if (error != std::errc{} || end != last) throw std::invalid_argument("Not an id: \"" + std::string(piece) + '"');
    return id;
}

} // namespace

std::vector<int> ParseIdList(std::string_view text) {
    std::vector<int> ids;
    if (text.empty()) return ids;
    for (auto comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
        ids.push_back(ParseId(text.substr(0, comma)));
        text.remove_prefix(comma + 1);
    }
    // The piece after the last comma; "1," leaves it empty, which throws.
    ids.push_back(ParseId(text));
    return ids;
}

} // namespace Orlep
