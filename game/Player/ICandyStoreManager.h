#pragma once

#include "game/Data/LogIds.h"

namespace Orlep {

/// What the shop needs of the store's simulation.
class ICandyStoreManager {
public:
    virtual ~ICandyStoreManager() = default;

    /// Applies EffectCat, which lets more customers in. No other id is accepted.
    virtual void EffectShopItem(LogItemId id) = 0;
};

} // namespace Orlep
