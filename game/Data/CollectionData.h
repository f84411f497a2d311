#pragma once

#include "game/Data/MasterData.h"

namespace Orlep {

/// A collection entry as the book shows it.
struct CollectionData {
    CollectionMasterData masterData{};
    bool isOwned = false;
    bool isNew = false; ///< Owned, but not yet looked at.
};

} // namespace Orlep
