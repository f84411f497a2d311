#pragma once

#include "game/Screens/Common/RequestSlot.h"

#include <string>

namespace Orlep {

/// What the old device shows and the player types into the new one. The password is never logged or saved.
struct MigrationCodeData {
    std::string userId;
    std::string password;
};

/// The code that was issued last, for the dialog that shows it; empty before the first.
struct MigrationTransferRequest {
    MigrationCodeData codeData;
};

using IMigrationTransferRepository = IRequestSlot<MigrationTransferRequest>;
using MigrationTransferRepository = RequestSlot<MigrationTransferRequest>;

} // namespace Orlep
