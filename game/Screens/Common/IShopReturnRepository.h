#pragma once

#include "game/Screens/Common/RequestSlot.h"

namespace Orlep {

/// Which timed offer ModalIndex::ShopReturn shows. Its opener sets it `active`, and every way out clears that.
struct ShopReturnRequest {
    enum class ReturnType { Bargain, Recommend };

    ReturnType type = ReturnType::Bargain;
    bool active = false;
};

using IShopReturnRepository = IRequestSlot<ShopReturnRequest>;
using ShopReturnRepository = RequestSlot<ShopReturnRequest>;

} // namespace Orlep
