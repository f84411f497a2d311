#pragma once

#include <string>
#include <string_view>

/// All text is UTF-8. Bytes that are not read as U+FFFD.
namespace Engine::Utf8 {

/// Removes the first character from a text that is not empty, and returns it.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// In characters, not bytes.
std::size_t Length(std::string_view text);
std::string Prefix(std::string_view text, std::size_t characters);
std::size_t Utf16Length(std::string_view text);

} // namespace Engine::Utf8
