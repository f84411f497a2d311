#pragma once

#include "game/Screens/Account/Handover/MigrationCodeData.h"
#include "game/Screens/Common/RequestSlot.h"

namespace Orlep {

/// The code that was issued last; empty before the first.
struct MigrationTransferRequest {
    MigrationCodeData codeData;
};

using IMigrationTransferRepository = IRequestSlot<MigrationTransferRequest>;
using MigrationTransferRepository = RequestSlot<MigrationTransferRequest>;

} // namespace Orlep
