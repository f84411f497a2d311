#pragma once

#include "game/Data/EnumName.h"

#include <array>

namespace Orlep {

/// Saved and logged by number.
enum class Season { Empty, Spring, Summer, Fall, Winter };

constexpr auto MemberNames(Season) {
    return std::to_array<std::string_view>({"Empty", "Spring", "Summer", "Fall", "Winter"});
}

} // namespace Orlep
