#pragma once

#include "game/Player/IShopUserDataController.h"

namespace Orlep {

/// Whether a coin bundle or a store bundle may be bought once more.
bool IsInStock(const IShopUserDataController& shop, const auto& bundle) {
    return shop.CheckStock(bundle.ledgerId(), bundle.stock, bundle.resetType);
}

} // namespace Orlep
