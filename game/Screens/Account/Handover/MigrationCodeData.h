#pragma once

#include <string>

namespace Orlep {

/// What the old device shows and the player types into the new one. The password is never logged or saved.
struct MigrationCodeData {
    std::string userId;
    std::string password;
};

} // namespace Orlep
