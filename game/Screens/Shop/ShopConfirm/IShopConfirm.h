#pragma once

#include "framework/Common/Screen.h"
#include "game/Screens/Common/RequestSlot.h"
#include "game/Screens/Common/Screens.h"
#include "game/Screens/Shop/Items/ShopData.h"

namespace Orlep {

/// What the dialog that lists a bundle's items is to show. The texts are localised.
struct ShopConfirmRequest {
    ShopItemData::ItemType itemType{};
    std::string bundleId;
    std::string titleText;
    std::string messageText;
    bool showMessage = false;
    bool showIconDecoration = false;
    /// Comes back from `onClose`: the opener's index, or 0 if it does not care.
    ScreenIndex fromIndex;
};

using IShopConfirmRepository = IRequestSlot<ShopConfirmRequest>;
using ShopConfirmRepository = RequestSlot<ShopConfirmRequest>;

class IShopConfirm {
public:
    virtual ~IShopConfirm() = default;

    /// The request's `fromIndex`, just after the dialog has asked to be popped.
    virtual Stream<ScreenIndex> onClose() const = 0;
};

} // namespace Orlep
