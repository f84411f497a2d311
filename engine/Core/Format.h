#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// One value for a placeholder: a text, a number, an enumeration (as its number) or a bool ("True", "False").
class FormatArgument {
public:
    FormatArgument(std::string text) : m_Value(std::move(text)) {}
    FormatArgument(std::string_view text) : m_Value(std::string(text)) {}
    FormatArgument(const char* text) : m_Value(std::string(text)) {}
    FormatArgument(std::same_as<bool> auto flag) : m_Value(std::string(flag ? "True" : "False")) {}
    FormatArgument(float number) : m_Value(number) {}
    FormatArgument(double number) : m_Value(number) {}
    template <class T>
        requires((std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>)
    FormatArgument(T number) : m_Value(static_cast<std::int64_t>(number)) {}

    std::string ToString(std::string_view style = {}) const;

private:
    std::variant<std::string, std::int64_t, float, double> m_Value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills in `{0}`, `{1}` and so on. Numbers take a style: `{0:00}` and `{0:D6}` pad with zeros, `{0:N0}` groups the
/// thousands, `{0:F2}` fixes the decimals and `{0:X2}` is hexadecimal. `{{` and `}}` are braces.
/// A placeholder without an argument stays as it is, since patterns come from translators too.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

/// The whole text as a number, with an optional sign and surrounding blanks; none if it is not one or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

} // namespace Engine
