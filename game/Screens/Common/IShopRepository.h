#pragma once

#include "game/Screens/Common/RequestSlot.h"

namespace Orlep {

/// The shop's tabs.
enum class ShopType { Coin, Recommend, Bargain };

/// The tab on which the shop opens. Set it, then push ModalIndex::Shop. The shop sets it at every change of tab, so it
/// opens again where the player left it.
struct ShopRequest {
    ShopType defaultTab = ShopType::Recommend;
};

using IShopRepository = IRequestSlot<ShopRequest>;
using ShopRepository = RequestSlot<ShopRequest>;

} // namespace Orlep
