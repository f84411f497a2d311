/*
 * Gives log items a readable name and uses it in the error for an item that a service does not
 * handle. The names come from a switch because the ids have gaps, such as 11 to 100, which rule
 * out the name tables indexed by value that other enumerations use.
 */
#include "game/Data/LogItemName.h"

#include <stdexcept>

namespace Orlep {

std::string NameOf(LogItemId id) {
    // There is no default case: an id without a name leaves the switch and is written as its
    // number, so 104 gives "104". A new member of LogItemId needs its own case here to get a name.
    switch (id) {
    case LogItemId::FreeCoin: return "FreeCoin";
    case LogItemId::PaidCoin: return "PaidCoin";
    case LogItemId::ItemHammer: return "ItemHammer";
    case LogItemId::ItemBowandarrow: return "ItemBowandarrow";
    case LogItemId::ItemFireworks: return "ItemFireworks";
    case LogItemId::ItemShuffle: return "ItemShuffle";
    case LogItemId::ItemRocket: return "ItemRocket";
    case LogItemId::ItemBomb: return "ItemBomb";
    case LogItemId::ItemRainbow: return "ItemRainbow";
    case LogItemId::ItemBarrier: return "ItemBarrier";
    case LogItemId::ItemSeason: return "ItemSeason";
    case LogItemId::EffectAdErase: return "EffectAdErase";
    case LogItemId::EffectAdSkip: return "EffectAdSkip";
    case LogItemId::EffectLife2: return "EffectLife2";
    case LogItemId::EffectLife4: return "EffectLife4";
    case LogItemId::EffectSubscription: return "EffectSubscription";
    case LogItemId::EffectBundle: return "EffectBundle";
    case LogItemId::EffectCat: return "EffectCat";
    case LogItemId::EffectDaruma: return "EffectDaruma";
    case LogItemId::SubscriptionLifeInfinity: return "SubscriptionLifeInfinity";
    case LogItemId::SubscriptionLifeUnrecover: return "SubscriptionLifeUnrecover";
    case LogItemId::SubscriptionRocketInfinity: return "SubscriptionRocketInfinity";
    case LogItemId::SubscriptionBombInfinity: return "SubscriptionBombInfinity";
    case LogItemId::SubscriptionRainbowInfinity: return "SubscriptionRainbowInfinity";
    case LogItemId::SubscriptionAdErase: return "SubscriptionAdErase";
    case LogItemId::SubscriptionAdSkip: return "SubscriptionAdSkip";
    case LogItemId::SubscriptionMove3: return "SubscriptionMove3";
    }
    return std::to_string(static_cast<int>(id));
}

void ThrowUnexpectedItem(LogItemId id) {
    // Since NameOf accepts unnamed ids too, the message identifies the item either way, by name or
    // by number.
    throw std::invalid_argument("想定外のIdが渡されました: " + NameOf(id));
}

} // namespace Orlep
