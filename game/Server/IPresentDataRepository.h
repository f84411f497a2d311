#pragma once

#include "game/Data/LogIds.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orlep {

struct PresentItemData {
    LogItemId itemId{};
    int amount = 0;
    /// Seconds, for a timed item.
    int duration = 0;
};

/// A gift from the game's operators.
struct PresentData {
    /// Unique among the presents of its type.
    int id = 0;
    std::vector<PresentItemData> items;
    /// A note for the operators.
    std::string desc;
    /// Server time text; an empty one leaves that end of the window open.
    std::string startAt;
    std::string endAt;
};

/// The lists of presents, one for all players and one for this player. They arrive with every login.
class IPresentDataRepository {
public:
    virtual ~IPresentDataRepository() = default;

    /// Text that is empty or no list leaves the earlier list; an unreadable one is also logged.
    virtual void LoadData(std::string_view json, LogPresentType type) = 0;
    /// Empty until a list has been loaded.
    virtual const std::vector<PresentData>& Get(LogPresentType type) const = 0;
    /// Parses a list without storing it, and raises when it cannot.
    virtual std::vector<PresentData> DeserializeTest(std::string_view json) const = 0;
};

} // namespace Orlep
