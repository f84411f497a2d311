/*
 * Reads an id from text as two 64-bit halves, giving the missing id on failure.
 */
#include "game/Puzzle/Board/PieceId.h"

#include <charconv>

namespace Orlep::Puzzle {

PieceId PieceId::Parse(std::string_view text) {
    constexpr std::size_t HalfDigits = 16;
    const auto readHalf = [](std::string_view digits, std::uint64_t& half) {
        const char* end = digits.data() + digits.size();
        // Parsing stops at the first non-digit, so a half is valid only if it was read to its end.
        return std::from_chars(digits.data(), end, half, 16).ptr == end;
    };
    Engine::Guid guid;
    const bool valid = text.size() == 2 * HalfDigits && readHalf(text.substr(0, HalfDigits), guid.high) &&
                       readHalf(text.substr(HalfDigits), guid.low);
    return valid ? PieceId(guid) : PieceId();
}

} // namespace Orlep::Puzzle
