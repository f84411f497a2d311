#pragma once

#include "game/Data/LogIds.h"

#include <string>

namespace Orlep {

/// The member's name, or the number of a value that has none.
std::string NameOf(LogItemId id);

/// Raises the std::invalid_argument of a service that was handed an item that is not its own.
[[noreturn]] void ThrowUnexpectedItem(LogItemId id);

} // namespace Orlep
