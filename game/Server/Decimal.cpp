/*
 * Converts between decimal text and a sign, a 96-bit whole number in three 32-bit words, and a
 * scale that counts the digits after the point. For example, "-12.50" becomes 1250 with scale 2
 * and the sign set.
 */
#include "game/Server/Decimal.h"

namespace Orlep {
namespace {

using Magnitude = unsigned __int128;
constexpr int MagnitudeBits = 96;

} // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative) text.remove_prefix(1);

    const size_t point = text.find('.');
    const size_t scale = point == std::string_view::npos ? 0 : text.size() - point - 1;
    // Refuses an empty text, a lone sign, a point without digits on both sides and too many
    // decimals. A second point fails the digit test below.
    if (text.empty() || point == 0 || text.ends_with('.') || scale > MaxScale) return std::nullopt;

    Magnitude magnitude = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == point) continue;
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checked after each digit: from below 2^96, one more step stays under 2^100, so the
        // 128-bit type cannot overflow.
        if (magnitude >> MagnitudeBits != 0) return std::nullopt;
    }
    return Decimal{.low = static_cast<std::uint32_t>(magnitude),
                   .middle = static_cast<std::uint32_t>(magnitude >> 32),
                   .high = static_cast<std::uint32_t>(magnitude >> 64),
                   .scale = static_cast<int>(scale),
                   .isNegative = isNegative};
}

std::string Decimal::ToString() const {
    std::string text;
    Magnitude rest = Magnitude{high} << 64 | Magnitude{middle} << 32 | low;
    // Digits are written from the right until at least scale + 1 are out, so 5 with scale 2
    // becomes "0.05" and zero with scale 0 becomes "0".
    for (int digits = 0; rest != 0 || digits <= scale; ++digits, rest /= 10) {
        if (digits == scale && scale != 0) text.insert(text.begin(), '.');
        text.insert(text.begin(), static_cast<char>('0' + rest % 10));
    }
    return isNegative ? "-" + text : text;
}

} // namespace Orlep
