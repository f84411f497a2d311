#pragma once

#include "game/Screens/Common/RequestSlot.h"

#include <string>

namespace Orlep {

/// What the error dialog shows: set a key of the table "UI", then push ModalIndex::Error.
struct ErrorModalRequest {
    std::string errorMessageKey;
};

using IErrorModalRepository = IRequestSlot<ErrorModalRequest>;
using ErrorModalRepository = RequestSlot<ErrorModalRequest>;

} // namespace Orlep
