#pragma once

#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// The note that advises taking breaks.
class IPlayNoteModal {
public:
    virtual ~IPlayNoteModal() = default;

    /// Published just after the pop is requested: true for OK, false for any other way out.
    virtual Stream<bool> onClose() const = 0;
};

} // namespace Orlep
