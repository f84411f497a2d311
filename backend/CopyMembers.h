#pragma once

#include "game/Data/LogIds.h"
#include "game/Data/UserDataDelivery.h"

#include <variant>

// Which member of the player's copy each id of the action log stands for, and so what form its value has.

namespace Orlep::Backend {

struct NoMember {};

struct NumberMember {
    int UserDataDelivery::* member;
};

struct FlagMember {
    std::variant<bool UserDataDelivery::*, int UserDataDelivery::*> member;
};

/// The member is null for a time that is logged but not kept.
struct TimeMember {
    WireText UserDataDelivery::* member;
};

struct ListMember {
    WireText UserDataDelivery::* member;
};

/// A count, or the end of a period. None for an unknown id.
using ItemMember = std::variant<NoMember, NumberMember, TimeMember>;
std::optional<ItemMember> MemberOf(LogItemId id);

using DataMember = std::variant<NumberMember, FlagMember, TimeMember, ListMember>;
std::optional<DataMember> MemberOf(LogDataId id);

} // namespace Orlep::Backend
