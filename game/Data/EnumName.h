#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace Orlep {

/// An enumeration whose values count up from 0 and whose header lists their names.
template <typename Enum>
concept NamedEnum = requires(Enum value) { MemberNames(value); };

template <NamedEnum Enum>
bool IsMember(Enum value) {
    return static_cast<std::size_t>(value) < MemberNames(value).size();
}

/// The member's name, or the number of a value that has none.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
    if (!IsMember(value)) return std::to_string(static_cast<int>(value));
    return std::string(MemberNames(value)[static_cast<std::size_t>(value)]);
}

template <NamedEnum Enum>
std::optional<Enum> MemberNamed(std::string_view name) {
    const auto names = MemberNames(Enum{});
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

} // namespace Orlep
