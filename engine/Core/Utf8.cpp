/*
 * Reads and writes UTF-8 one code point at a time. The reading functions all go through TakeFirst,
 * which removes at least one byte per call, so their loops end on malformed text too.
 */
#include "engine/Core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCharacter = 0x10FFFF;
/// The first character that needs 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> FirstOfLength = {0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

} // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A lone continuation byte has one leading 1 bit, and no sequence is longer than four bytes.
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that breaks a sequence stays in the text: E2 82 41 gives U+FFFD and then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms, such as C0 80 for zero; the whole sequence then counts as one
    // U+FFFD.
    const bool valid = character >= FirstOfLength[length - 2] && character <= LastCharacter && !IsSurrogate(character);
    return valid ? character : Replacement;
}

void Append(std::string& text, char32_t character) {
    if (character < FirstOfLength.front()) return text.push_back(static_cast<char>(character));
    auto trailing = std::ranges::upper_bound(FirstOfLength, character) - FirstOfLength.begin();
    // The cast keeps the low byte. U+20AC has two trailing bytes, so 0x3FE0 | 0x2 becomes E2, and
    // the loop adds 82 and AC.
    text += static_cast<char>(0xFF80 >> trailing | character >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::size_t Length(std::string_view text) {
    return Decode(text).size();
}

std::string Prefix(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters) TakeFirst(rest);
    // Copies the original bytes, so malformed ones stay as they were.
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += TakeFirst(text) < FirstOfLength.back() ? 1 : 2;
    return units;
}

} // namespace Engine::Utf8
