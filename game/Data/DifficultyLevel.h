#pragma once

#include <span>
#include <string_view>

namespace Orlep {

/// How hard a stage is meant to be. A bonus stage has no targets and ends when its moves do.
enum class DifficultyLevel {
    Empty,
    Bonus,
    Normal,
    Hard,
    SuperHard,
};

/// The members' names, indexed by value, as the stage files spell them.
inline std::span<const std::string_view> MemberNames(DifficultyLevel) {
    static constexpr std::string_view names[] = {"Empty", "Bonus", "Normal", "Hard", "SuperHard"};
    return names;
}

} // namespace Orlep
