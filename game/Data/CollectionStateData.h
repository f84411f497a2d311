#pragma once

#include <set>

namespace Orlep {

/// The collection entries that the player owns and has looked at, by master id.
struct CollectionStateData {
    std::set<int> ownedIds{};
    std::set<int> viewedIds{};

    bool operator==(const CollectionStateData&) const = default;
};

} // namespace Orlep
