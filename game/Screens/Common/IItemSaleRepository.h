#pragma once

#include "framework/Common/Screen.h"
#include "game/Data/BundleIds.h"
#include "game/Data/LogIds.h"
#include "game/Screens/Common/RequestSlot.h"

namespace Orlep {

/// What the item sale dialog is to offer. Set it, then open ModalIndex::ItemSale.
struct ItemSaleRequest {
    LogBundleId bundleId = LogBundleId::BundleItemBomb;
    LogAction action = LogAction::Shop;
    /// The menu to come back to.
    Corvane::ScreenIndex fromMenuIndex;
};

using IItemSaleRepository = IRequestSlot<ItemSaleRequest>;
using ItemSaleRepository = RequestSlot<ItemSaleRequest>;

} // namespace Orlep
