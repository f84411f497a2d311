/*
 * Decides from an item's id, amount and duration whether its icon shows a bare value, an infinity
 * sign or a heart count.
 */
#include "game/Screens/Shop/Items/ShopIconViewData.h"

namespace Orlep {

using enum LogItemId;

namespace {

bool IsLastingEffect(LogItemId id) {
    return id == EffectLife2 || id == EffectLife4 || id == EffectAdErase || id == EffectAdSkip || id == EffectCat ||
           id == EffectDaruma;
}

} // namespace

bool ShopIconViewData::isShowValue() const {
    if (isShowBase()) return false;
    // Without a duration, 1 shows nothing, 5 shows, and 0 shows unless the effect is a lasting
    // one.
    return isDurationEffect() || amount > 1 || (amount <= 0 && !IsLastingEffect(itemId));
}

bool ShopIconViewData::isInfinity() const {
    return isDurationEffect() && itemId != SubscriptionAdErase && itemId != SubscriptionAdSkip;
}

std::string_view ShopIconViewData::heartText() const {
    if (itemId == EffectLife2) return "+2";
    return itemId == EffectLife4 ? "+4" : "";
}

} // namespace Orlep
