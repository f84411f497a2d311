#pragma once

#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// The dialog that asks a new player to accept the terms.
class IFirstService {
public:
    enum class Result { Cancel, Confirm };

    virtual ~IFirstService() = default;

    /// Published just before the dialog pops.
    virtual Stream<Result> onClose() const = 0;
};

} // namespace Orlep
