/*
 * Turns values into text by a pattern, reads numbers back and offers small text helpers.
 * FormatList walks the pattern, Fill picks the argument and its style, and Styled writes the value
 * according to its type. Whatever cannot be filled in or read yields an empty optional instead of
 * an exception.
 */
#include "engine/Core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

// Caps the count in a style, so that a pattern cannot ask for a text of enormous length.
constexpr int MostDigits = 32;

// Works leftwards from the decimal point: -1234567.50 becomes -1234,567.50, then -1,234,567.50.
// The bound keeps a comma from following the sign or leading the number.
std::string GroupThousands(std::string number) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    for (std::size_t end = std::min(number.find('.'), number.size()); end > first + 3;) number.insert(end -= 3, ",");
    return number;
}

// The sign is not counted and stays in front: -7 with 3 digits gives -007. A number that is long
// enough gets no zeros.
std::string PadWithZeros(std::string number, std::size_t digits) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    const std::size_t present = number.size() - first;
    return number.insert(first, digits - std::min(digits, present), '0');
}

template <class Number>
std::string WithDecimals(Number number, int decimals) {
    // Not by way of double, which would round large whole numbers.
    if (std::integral<Number> && decimals == 0) return fmt::to_string(number);
    return fmt::format("{:.{}f}", static_cast<double>(number), decimals);
}

template <class Number>
std::string Styled(Number number, std::string_view style) {
    if (style.empty()) return fmt::to_string(number);
    const int digits = std::clamp(ParseInt(style.substr(1)).value_or(0), 0, MostDigits);
    switch (style.front()) {
    // Here the length of the style is the width: 000 turns 7 into 007.
    case '0': return PadWithZeros(WithDecimals(number, 0), style.size());
    case 'D': return PadWithZeros(WithDecimals(number, 0), digits);
    case 'N': return GroupThousands(WithDecimals(number, digits));
    case 'F': return WithDecimals(number, digits);
    // Drops any fraction. A negative number keeps its minus: -255 gives -FF.
    case 'X': return PadWithZeros(fmt::format("{:X}", static_cast<std::int64_t>(number)), digits);
    default: return fmt::to_string(number);
    }
}

std::string Styled(const std::string& text, std::string_view) {
    return text;
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const auto index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || std::cmp_greater_equal(*index, arguments.size())) return std::nullopt;
    return arguments[*index].ToString(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no plus sign. One is dropped, but +-5 keeps it and so is refused, not
    // read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Reading must reach the end, so 12a is no number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

} // namespace

std::string FormatArgument::ToString(std::string_view style) const {
    return std::visit([style](const auto& value) { return Styled(value, style); }, m_Value);
}

// Doubled braces are looked for first: {{{0}}} with 5 gives {5}. A lone brace is copied. Inserted
// text is not scanned again.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            pattern.remove_prefix(2);
        } else if (close != std::string_view::npos) {
            text += Fill(pattern.substr(1, close - 1), arguments).value_or(std::string(pattern.substr(0, close + 1)));
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The pieces point into `text`, which must outlive them. An empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match for ever.
    if (from.empty()) return text;
    // The search goes on behind the replacement, so a `to` that contains `from` is not replaced
    // again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace Engine
