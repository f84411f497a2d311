#pragma once

#include <span>
#include <string_view>

namespace Orlep {

/// How a spawn point chooses from its list: any entry, the stage's targets first, or half of the time a standard piece.
enum class GeneratePattern {
    Empty,
    Random,
    Target,
    Half,
};

/// The members' names, indexed by value, as the stage files spell them.
inline std::span<const std::string_view> MemberNames(GeneratePattern) {
    static constexpr std::string_view names[] = {"Empty", "Random", "Target", "Half"};
    return names;
}

} // namespace Orlep
